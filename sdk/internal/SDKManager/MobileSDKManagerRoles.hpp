#pragma once

#include "platform/UI/UIScene.hpp"
#include "sdk/internal/Constants.hpp"

namespace vosket {

class VosketSDKDelegate;
class VosketTransactionRequest;
class VSDKTheme;
class VSessionConfiguration;

/// Each answers whether it found a deep link. Its notification waits in the interaction queue.
class MobileSDKManagerDeeplink {
public:
    virtual ~MobileSDKManagerDeeplink() = default;

    virtual bool sceneWillConnect(const UIScene& scene, const UISceneSession& session,
                                  const UIScene::ConnectionOptions& options) = 0;
    virtual bool sceneOpenURLContexts(const UIScene& scene, const std::vector<UIOpenURLContext>& contexts) = 0;
    virtual bool sceneContinue(const UIScene& scene, const NSUserActivity& activity) = 0;
};

class MobileSDKManagerBasic {
public:
    virtual ~MobileSDKManagerBasic() = default;

    static std::string libraryName() { return MobileSDKConstants::libraryName; }
    virtual std::string libraryVersion() const = 0;
};

class MobileSDKManagerTransaction {
public:
    virtual ~MobileSDKManagerTransaction() = default;

    /// Its notification waits in the interaction queue. Null is ignored.
    virtual void report(std::shared_ptr<VosketTransactionRequest> transaction) = 0;
};

class MobileSDKManagerLogger {
public:
    virtual ~MobileSDKManagerLogger() = default;

    /// Applies the log switches of the host's configuration files, and answers the manager.
    virtual std::shared_ptr<NSObject> autoActivateSDKLogger() = 0;
};

class MobileSDKManagerActivatableInternal {
public:
    virtual ~MobileSDKManagerActivatableInternal() = default;

    /// Empty before the start.
    virtual std::string activationKey() const = 0;

    /// Starts with the key of the host's configuration files.
    virtual void autoActivate() = 0;
    virtual bool shouldAutoActivate() const = 0;
};

class MobileSDKManagerActivatable {
public:
    virtual ~MobileSDKManagerActivatable() = default;

    virtual bool isSDKActivated() const = 0;

    /// True once the first display has completed, for as long as the page lives.
    virtual bool publicUIActive() const = 0;

    /// The empty key leaves the SDK not started. Does nothing once it is started.
    virtual void activate(const std::string& key) = 0;

    /// Null when the host has none.
    virtual std::shared_ptr<VosketSDKDelegate> delegate() const = 0;
    virtual void setDelegate(std::weak_ptr<VosketSDKDelegate> delegate) = 0;
};

class MobileSDKManagerTheme {
public:
    virtual ~MobileSDKManagerTheme() = default;

    /// The session's theme, or the loaded one before the start. Never null: setting null does nothing.
    virtual std::shared_ptr<const VSDKTheme> themeSettings() const = 0;
    virtual void setThemeSettings(std::shared_ptr<const VSDKTheme> theme) = 0;
};

class MobileSDKManagerConfiguration {
public:
    virtual ~MobileSDKManagerConfiguration() = default;

    /// Null before the start.
    virtual std::shared_ptr<VSessionConfiguration> sessionConfiguration() const = 0;
    virtual void setSessionConfiguration(std::shared_ptr<VSessionConfiguration> configuration) = 0;
};

/// Requests are dropped until the first display has completed.
class MobileSDKManagerUIControl {
public:
    virtual ~MobileSDKManagerUIControl() = default;

    virtual void hideDisplay() = 0;
    virtual void showDisplay() = 0;
    virtual void minimizeDisplay() = 0;
};

class MobileSDKManagerScreenValidation {
public:
    virtual ~MobileSDKManagerScreenValidation() = default;

    virtual void appendWithWhiteList(const std::string& screenName) = 0;
    virtual void removeWithWhiteList(const std::string& screenName) = 0;
    virtual void appendWithBlackList(const std::string& screenName) = 0;
    virtual void removeWithBlackList(const std::string& screenName) = 0;
    virtual void clearScreensBlackList() = 0;
};

/// The manager as the public interface sees it.
class MobileSDKManagerRoles : public MobileSDKManagerActivatable,
                              public MobileSDKManagerActivatableInternal,
                              public MobileSDKManagerBasic,
                              public MobileSDKManagerConfiguration,
                              public MobileSDKManagerDeeplink,
                              public MobileSDKManagerLogger,
                              public MobileSDKManagerScreenValidation,
                              public MobileSDKManagerTheme,
                              public MobileSDKManagerTransaction,
                              public MobileSDKManagerUIControl {};

} // namespace vosket
