#include "sdk/internal/Extensions/UIKit/UIApplication.hpp"

#include "sdk/public/Extensions/UIWindow.hpp"

#include <algorithm>

namespace vosket {
namespace {

bool isFocused(const std::shared_ptr<UIWindowScene>& scene) {
    return scene->activationState() == UIScene::ActivationState::foregroundActive;
}

std::vector<std::shared_ptr<UIWindow>> hostWindows(const UIApplication& application) {
    auto scenes = v_connectedWindowScenes(application);
    if (std::ranges::any_of(scenes, isFocused)) {
        std::erase_if(scenes, std::not_fn(isFocused));
    }
    std::vector<std::shared_ptr<UIWindow>> windows;
    for (const auto& scene : scenes) {
        std::ranges::copy_if(scene->windows(), std::back_inserter(windows), [](const auto& window) {
            return !isVosketSystem(*window) && !isVosketFrameworkWindow(*window);
        });
    }
    return windows;
}

} // namespace

std::vector<std::shared_ptr<UIWindowScene>> v_connectedWindowScenes(const UIApplication& application) {
    std::vector<std::shared_ptr<UIWindowScene>> scenes;
    for (const auto& scene : application.connectedScenes()) {
        if (auto windowScene = std::dynamic_pointer_cast<UIWindowScene>(scene)) {
            scenes.push_back(std::move(windowScene));
        }
    }
    return scenes;
}

std::shared_ptr<UIWindowScene> v_focusedWindowScene(const UIApplication& application) {
    const auto scenes = v_connectedWindowScenes(application);
    const auto focused = std::ranges::find_if(scenes, isFocused);
    return focused != scenes.end() ? *focused : nullptr;
}

std::shared_ptr<UIWindowScene> v_connectedWindowScene(const UIApplication& application) {
    const auto scenes = v_connectedWindowScenes(application);
    return scenes.empty() ? nullptr : scenes.front();
}

std::shared_ptr<UIWindow> v_keyWindow(const UIApplication& application) {
    const auto windows = hostWindows(application);
    if (const auto key = std::ranges::find_if(windows, &UIWindow::isKeyWindow); key != windows.end()) {
        return *key;
    }
    return windows.empty() ? nullptr : windows.front();
}

} // namespace vosket
