#pragma once

#include "platform/Foundation/URL.hpp"
#include "platform/UI/UIResponder.hpp"

#include <vector>

namespace platform {

// The object of each is the scene. It is posted after the scene's delegate was called.
inline constexpr const char* UISceneWillConnectNotification = "UISceneWillConnectNotification";
inline constexpr const char* UISceneDidDisconnectNotification = "UISceneDidDisconnectNotification";
inline constexpr const char* UISceneDidActivateNotification = "UISceneDidActivateNotification";
inline constexpr const char* UISceneWillDeactivateNotification = "UISceneWillDeactivateNotification";
inline constexpr const char* UISceneWillEnterForegroundNotification = "UISceneWillEnterForegroundNotification";
inline constexpr const char* UISceneDidEnterBackgroundNotification = "UISceneDidEnterBackgroundNotification";

inline constexpr const char* NSUserActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

/// How a web link reaches the host.
struct NSUserActivity {
    std::string activityType;
    std::optional<URL> webpageURL;
};

/// How any other link reaches the host.
struct PLATFORM_EXPORT UIOpenURLContext {
    URL url;

    std::string description() const;
};

struct UISceneSession {
    std::string persistentIdentifier;
};

/// The host's presence on the desktop.
class PLATFORM_EXPORT UIScene : public UIResponder {
public:
    enum class ActivationState { unattached = -1, foregroundActive = 0, foregroundInactive = 1, background = 2 };

    /// The links with which the host was started.
    struct ConnectionOptions {
        std::vector<NSUserActivity> userActivities;
        std::vector<UIOpenURLContext> urlContexts;
    };

    ActivationState activationState() const { return activationState_; }

private:
    friend class LifeCycle;

    ActivationState activationState_ = ActivationState::unattached;
};

} // namespace platform
