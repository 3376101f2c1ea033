#pragma once

#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/Systems/Presentation/Controller/DisplayStyle.hpp"
#include "sdk/internal/Systems/Presentation/Protocols/VPresentationContainerProtocol.hpp"

#include <map>

namespace vosket {

/// The geometry of the floating card, in the coordinates of the window that it lies in. Main thread only.
class VPresentationHelper : public NSObject {
public:
    using Container = std::shared_ptr<VPresentationContainerProtocol>;

    static constexpr TimeInterval moveDuration = 0.25;

    ~VPresentationHelper() override;

    /// The centre of a card on the anchor. The middle row and column ignore the insets; `none` is the zero point.
    static CGPoint location(VAnchor anchor, CGSize size, const UIWindow& window, const UIEdgeInsets& insets);

    static CGRect targetFrame(DisplayStyle style, const VPresentationContainerProtocol& container,
                              const UIWindow& window, const UIEdgeInsets& insets);

    static std::map<VAnchor, CGFloat> distances(const std::vector<VAnchor>& anchors, CGPoint point, CGSize size,
                                                const UIWindow& window, const UIEdgeInsets& insets);

    /// Moves the card to the supported anchor that is nearest to the point, if the container snaps to anchors.
    static void snapDisplayTo(const Container& container, CGPoint point, UIWindow& window, const UIEdgeInsets& insets,
                              VPresentationLogicController& presentationController,
                              TimeInterval duration = moveDuration);

    /// Moves and restyles the card. The completion does not run for a frame that is empty or not finite, which is
    /// ignored, nor when the container has gone by then.
    static void animate(TimeInterval duration, const Container& container, CGRect frame, UIWindow& window,
                        std::function<void()> completion = {});
};

} // namespace vosket
