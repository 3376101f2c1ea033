/*
 * Finds the container controller behind the window's root and, while it presents nothing, limits
 * hit testing to its card.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationContainer/VPresentationContainerWindow.hpp"

namespace vosket {

VPresentationContainerViewController* VPresentationContainerWindow::containerViewController() const {
    return dynamic_cast<VPresentationContainerViewController*>(rootViewController().get());
}

std::shared_ptr<UIView> VPresentationContainerWindow::hitTest(CGPoint point, const UIEvent* event) {
    const auto* container = containerViewController();
    if (container != nullptr && !container->presentedViewController()) {
        const auto card = container->contentView();
        // The card's frame is in its superview's coordinates and the point in the window's, so
        // both must share an origin.
        if (!card || !card->frame().contains(point)) {
            return nullptr;
        }
    }
    return VPresentationWindow::hitTest(point, event);
}

} // namespace vosket
