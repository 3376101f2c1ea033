#pragma once

#include "platform/UI/UIView.hpp"
#include "sdk/internal/DataObjects/VAnchor.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Systems/Presentation/Controller/ContentMode.hpp"
#include "sdk/public/Theme/VBorder.hpp"
#include "sdk/public/Theme/VClipCorner.hpp"
#include "sdk/public/Theme/VShadow.hpp"

namespace vosket {

class VPresentationLogicController;

/// What the logic controller needs to know of the view controller whose card it places, for the card's current mode.
class VPresentationContainerProtocol {
public:
    virtual ~VPresentationContainerProtocol() = default;

    virtual VAnchor initialPosition() const = 0;
    virtual bool respectSafeArea() const = 0;
    virtual ContentMode containerState() const = 0;
    virtual bool shouldSnapToSource() const = 0;
    virtual bool shouldSnapToAnchor() const = 0;
    virtual std::vector<VAnchor> supportedAnchors() const = 0;

    /// The card. Null until the controller has loaded its view.
    virtual std::shared_ptr<UIView> contentView() const = 0;
    virtual UIEdgeInsets contentPadding() const = 0;
    virtual CGSize contentSize() const = 0;
    virtual std::shared_ptr<const VBorder> contentBorder() const = 0;
    virtual std::shared_ptr<const VShadow> contentShadow() const = 0;
    virtual std::shared_ptr<const VClipCorner> contentCorners() const = 0;

    // Around each animated change of the card's frame.
    virtual void willChange(CGRect container) = 0;
    virtual void didChange(CGRect container) = 0;

    virtual void applyContentColor() = 0;
    virtual void applyContentBorder() = 0;
    virtual void applyContentShadow() = 0;
    virtual void clipContentCorners() = 0;

    /// The container keeps its logic controller alive. It may have none.
    const std::shared_ptr<VPresentationLogicController>& v_presentationController() const { return logicController_; }
    void v_setPresentationController(std::shared_ptr<VPresentationLogicController> controller);

    // Each asks the logic controller for a new frame. All but the second then make the host's window key again.
    void updatePresentationFrameIgnoreWindow() { updatePresentationFrame(true); }
    void updatePresentationFrameRetainWindow() { updatePresentationFrame(false); }
    void updatePresentationFrameOnRotation() { updatePresentationFrame(true); }

private:
    void updatePresentationFrame(bool shouldResignKey);

    std::shared_ptr<VPresentationLogicController> logicController_;
};

} // namespace vosket
