/*
 * Swaps the base controller's view for a transparent one with the dimming view as its first
 * subview, and ties the two together once the view has loaded.
 */
#include "sdk/internal/Systems/Presentation/UI/Presentation/VPresentationViewController.hpp"

#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VPresentationViewController::~VPresentationViewController() {
    logDeallocation(*this);
}

void VPresentationViewController::loadView() {
    VPresentationRootViewController::loadView();
    v_logger().verbose(Tag::ui_floating_general());
    // The base class must have set a view by now; its frame is read before the view is replaced.
    const CGRect frame = viewIfLoaded()->frame();
    setView(make<VPresentationView>(frame));
    dimmingBackgroundView_ = make<VPresentationDimmingView>(frame);
    view()->addSubview(dimmingBackgroundView_);
}

void VPresentationViewController::viewDidLoad() {
    VPresentationRootViewController::viewDidLoad();
    v_logger().verbose(Tag::ui_floating_general());
    v_anchor(*view(), *dimmingBackgroundView_, anchorToContainer());
}

} // namespace vosket
