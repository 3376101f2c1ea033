/*
 * Picks the scene for `v_create`: a focused one wins over a merely connected one, and a null
 * result makes the window take the screen's bounds instead.
 */
#include "sdk/internal/CustomUI/UIKit/Base/VWindow.hpp"

#include "sdk/internal/Extensions/UIKit/UIApplication.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VWindow::~VWindow() {
    logDeallocation(*this, DeallocationLine::verbose);
}

std::shared_ptr<UIWindowScene> VWindow::hostScene() {
    const auto& application = UIApplication::shared();
    const auto focused = v_focusedWindowScene(application);
    return focused ? focused : v_connectedWindowScene(application);
}

} // namespace vosket
