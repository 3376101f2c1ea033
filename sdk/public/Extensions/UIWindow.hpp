#pragma once

#include "platform/UI/UIWindow.hpp"
#include "sdk/public/Export.hpp"

namespace vosket {

/// Whether the window is one of the system's own, such as the keyboard's. Main thread only.
VOSKET_EXPORT bool isVosketSystem(const platform::UIWindow& window);

/// Whether the window is one that the SDK made. Main thread only.
VOSKET_EXPORT bool isVosketFrameworkWindow(const platform::UIWindow& window);

} // namespace vosket
