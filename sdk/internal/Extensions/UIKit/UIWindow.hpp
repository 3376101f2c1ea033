#pragma once

#include "platform/UI/UINavigationController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

// Both go by the exact class name: a subclass under another name does not count.
bool v_isSystem(const UIWindow& window);
bool v_isFrameworkWindow(const UIWindow& window);

/// A square window is landscape.
bool v_isPortrait(const UIWindow& window);
bool v_isLandscape(const UIWindow& window);

/// Hidden, or less than a point wide or high.
bool v_isEmpty(const UIWindow& window);

std::shared_ptr<UIViewController> v_topViewController(const UIWindow& window);
std::shared_ptr<UINavigationController> v_topNavigationController(const UIWindow& window);
std::shared_ptr<UINavigationController> v_rootNavigationController(const UIWindow& window);

/// The host's own drag area for the frontmost screen, asked for anew at each call.
std::optional<CGRect> v_manualDragableArea(const UIWindow& window);

/// The frontmost screen's safe area in window coordinates; the null rectangle when there is no screen.
CGRect v_dragableArea(const UIWindow& window);

} // namespace vosket
