/*
 * Clears the background and the opaque flag, so that what lies beneath the view shows through it.
 */
#include "sdk/internal/Systems/Presentation/UI/Presentation/VPresentationView.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VPresentationView::~VPresentationView() {
    logDeallocation(*this, DeallocationLine::verbose);
}

void VPresentationView::init() {
    VPresentationRootView::init();
    setBackgroundColor(UIColor::clear());
    setOpaque(false);
}

} // namespace vosket
