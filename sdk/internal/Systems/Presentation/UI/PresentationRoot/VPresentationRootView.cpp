/*
 * Lets touches fall through wherever no subview takes them.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationRoot/VPresentationRootView.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VPresentationRootView::~VPresentationRootView() {
    logDeallocation(*this, DeallocationLine::verbose);
}

std::shared_ptr<UIView> VPresentationRootView::hitTest(CGPoint point, const UIEvent* event) {
    auto hit = VView::hitTest(point, event);
    // A hit on this view itself means that no subview claimed the point; null sends the search on.
    return hit.get() == this ? nullptr : hit;
}

} // namespace vosket
