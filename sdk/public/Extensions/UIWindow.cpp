#include "sdk/public/Extensions/UIWindow.hpp"

#include "sdk/internal/Extensions/UIKit/UIWindow.hpp"

namespace vosket {

bool isVosketSystem(const UIWindow& window) {
    return v_isSystem(window);
}

bool isVosketFrameworkWindow(const UIWindow& window) {
    return v_isFrameworkWindow(window);
}

} // namespace vosket
