#pragma once

#include "platform/UI/UIScene.hpp"

#include <functional>

namespace platform {

/// Posted after the application's delegate was called.
inline constexpr const char* UIApplicationDidFinishLaunchingNotification =
    "UIApplicationDidFinishLaunchingNotification";

/// The running host. It exists from its first use on, also before `main`.
class PLATFORM_EXPORT UIApplication : public UIResponder {
public:
    static UIApplication& shared();

    const std::vector<std::shared_ptr<UIScene>>& connectedScenes() const { return connectedScenes_; }

    /// Whether the desktop has a handler for the link. Never for "file:", "javascript:" and "data:" links.
    bool canOpenURL(const URL& url) const;

    /// Hands the link to the desktop's handler. The completion runs later, on the main queue.
    void open(const URL& url, std::function<void(bool success)> completion = {});

private:
    friend class LifeCycle;

    std::vector<std::shared_ptr<UIScene>> connectedScenes_;
};

} // namespace platform
