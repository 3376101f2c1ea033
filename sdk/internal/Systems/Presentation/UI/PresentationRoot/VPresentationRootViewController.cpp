/*
 * Replaces the controller's default view with a clear one that passes touches on.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationRoot/VPresentationRootViewController.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationRoot/VPresentationRootView.hpp"

namespace vosket {

VPresentationRootViewController::~VPresentationRootViewController() {
    logDeallocation(*this);
}

void VPresentationRootViewController::loadView() {
    // The base call makes the default view first, because its frame sizes the new one.
    UIViewController::loadView();
    const auto root = make<VPresentationRootView>(viewIfLoaded()->frame());
    root->setBackgroundColor(UIColor::clear());
    root->setOpaque(false);
    setView(root);
}

} // namespace vosket
