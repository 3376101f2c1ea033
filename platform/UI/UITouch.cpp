/*
 * Converts a touch's screen location into a view's coordinates.
 */
#include "platform/UI/UITouch.hpp"

#include "platform/UI/UIWindow.hpp"

namespace platform {

CGPoint UITouch::locationIn(const UIView* view) const {
    if (view == nullptr) {
        return screenLocation;
    }
    const auto window = view->window();
    // Null stands for the window's coordinates, hence the subtraction first.
    return view->convertFrom(window ? screenLocation - window->frame().origin : screenLocation, nullptr);
}

} // namespace platform
