#pragma once

#include "platform/UI/UIPanGestureRecognizer.hpp"
#include "sdk/internal/Systems/Presentation/Logic/VPresentationHelper.hpp"

namespace vosket {

/// Places the card in the overlay window, lets the user drag it, and remembers where it was left. While the overlay's
/// root is no container, it does nothing. Main thread only.
class VPresentationLogicController : public NSObject {
public:
    /// `original` is the host's key window. The overlay window, `framework`, owns this controller through its root.
    VPresentationLogicController(DisplayStyle initial, std::shared_ptr<UIWindow> original,
                                 const std::shared_ptr<UIWindow>& framework);
    ~VPresentationLogicController() override;

    // Where the next placement puts the card: where it was left, or else on the target anchor, or else on the
    // container's initial position.
    bool pendingShouldSnapToSource = false;
    bool pendingShouldSnapToAnchor = false;
    VAnchor pendingTargetAnchor = VAnchor::none;

    /// Where the card was left in the current orientation. The zero point means that nothing is remembered.
    CGPoint contentCenter() const;
    void setContentCenter(CGPoint center);

    /// The area in which the card's edges may lie.
    UIEdgeInsets safeAreaInsets() const;

    /// With `shouldResignKey`, the host's window is made key when the card has arrived.
    void updatePresentationFrame(bool shouldResignKey);

    /// Switches dragging on or off.
    void setGestureRecognizer(bool enabled);

    void makeOriginalWindowKey();

private:
    void init() override;
    void keepContainerInFront();
    void didPlaceFirst();

    VPresentationHelper::Container rootController() const;
    UIEdgeInsets originalEdge() const;

    /// A card that does not fit keeps its left and top edges inside.
    static CGPoint clampedLocation(CGPoint point, CGSize size, const UIWindow& window, const UIEdgeInsets& insets);

    void onTransition(const UIPanGestureRecognizer& gesture);
    void updateFrame(bool resignKey);
    void handleShowContent();

    DisplayStyle initialStyle_;
    std::shared_ptr<UIWindow> originalWindow_;
    std::weak_ptr<UIWindow> frameworkWindow_;
    CGPoint centerPortrait_;
    CGPoint centerLandscape_;
    std::shared_ptr<UIPanGestureRecognizer> gestureRecognizer_;
    std::shared_ptr<void> windowObservation_;
};

} // namespace vosket
