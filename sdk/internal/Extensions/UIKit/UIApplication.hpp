#pragma once

#include "platform/UI/UIApplication.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/UI/UIWindowScene.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

std::vector<std::shared_ptr<UIWindowScene>> v_connectedWindowScenes(const UIApplication& application);

/// The first window scene that is active in the foreground.
std::shared_ptr<UIWindowScene> v_focusedWindowScene(const UIApplication& application);

/// The first window scene, whatever its state.
std::shared_ptr<UIWindowScene> v_connectedWindowScene(const UIApplication& application);

/// The host's key window, or else its first window; never one of the SDK's or the system's. Active scenes are
/// preferred.
std::shared_ptr<UIWindow> v_keyWindow(const UIApplication& application);

} // namespace vosket
