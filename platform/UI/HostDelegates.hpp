#pragma once

#include "platform/UI/UIWindowScene.hpp"

namespace platform {

/// For a host without scenes: it makes its window key here.
class PLATFORM_EXPORT UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    virtual void applicationDidFinishLaunching() {}
};

/// For a host whose Info.plist has "UIApplicationSceneManifest".
class PLATFORM_EXPORT UISceneDelegate {
public:
    virtual ~UISceneDelegate() = default;

    /// The host makes its window key here.
    virtual void sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession& session,
                                  const UIScene::ConnectionOptions& options) = 0;

    // Links that reach the host while it runs.
    virtual void sceneOpenURLContexts(UIScene&, const std::vector<UIOpenURLContext>&) {}
    virtual void sceneContinue(UIScene&, const NSUserActivity&) {}
};

/// Either may be null. They are kept until the application ends.
struct HostDelegates {
    std::shared_ptr<UIApplicationDelegate> application;
    std::shared_ptr<UISceneDelegate> scene;
};

} // namespace platform
