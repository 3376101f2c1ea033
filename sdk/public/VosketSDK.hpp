#pragma once

#include "platform/UI/UIScene.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"
#include "sdk/public/VosketSDKDelegate.hpp"

namespace vosket {

class MobileSDKManagerRoles;
class VosketButton;
class VosketButtonDelegate;

/// The host's entry into the SDK. Members may be called from any thread, unless they say otherwise; what touches views
/// or screens is then done later, on the main thread. A request that cannot be met is dropped, and never throws.
class VOSKET_EXPORT VosketSDK : public platform::NSObject {
public:
    VosketSDK() = delete;

    static platform::Class& staticClass();

    /// Such as "2.1.0(57)".
    static std::string libraryVersion();

    /// Null when none is set, or the host has let it go: the SDK holds it weakly.
    static std::shared_ptr<VosketSDKDelegate> delegate();
    static void setDelegate(std::weak_ptr<VosketSDKDelegate> delegate);

    /// Starts the SDK and tells the delegate the result; the empty key fails. Once a start has succeeded, further ones
    /// do nothing. It is refused, with a log line, unless "VosketMobileSDKManualActivation" is true in the main
    /// bundle's Vosket-Info.plist.
    static void activate(const std::string& activationKey);

    // Overrule the screen lists, for the current screen and the next. Ignored until the first display has completed.
    static void hideDisplay();
    static void showDisplay();

    /// Asks the page to minimise the card. Ignored until the first display has completed.
    static void minimizeDisplay();

    // A screen's name is its view controller's class name. An edit counts from the next change of screen on.
    static void appendWithWhiteList(const std::string& screenName);
    static void removeWithWhiteList(const std::string& screenName);
    static void appendWithBlackList(const std::string& screenName);
    static void removeWithBlackList(const std::string& screenName);
    static void clearScreensBlackList();

    /// A new button; it holds its delegate weakly. Main thread only.
    static std::shared_ptr<VosketButton> generateVosketButton(platform::CGRect frame,
                                                              std::weak_ptr<VosketButtonDelegate> delegate);

    /// Reports reach the page in order; those made before the first display wait for it. Null is ignored.
    static void report(std::shared_ptr<VosketTransactionRequest> transaction);

    // For the scene delegate's methods of the same names. Each answers whether it took a deep link of the SDK, which
    // reaches the page after the first display. Of several activities or contexts, only the first is looked at.
    static bool sceneWillConnect(const platform::UIScene& scene, const platform::UISceneSession& session,
                                 const platform::UIScene::ConnectionOptions& options);
    static bool sceneOpenURLContexts(const platform::UIScene& scene,
                                     const std::vector<platform::UIOpenURLContext>& contexts);
    static bool sceneContinue(const platform::UIScene& scene, const platform::NSUserActivity& activity);

private:
    friend class VosketButton;

    static MobileSDKManagerRoles& shared();
};

} // namespace vosket
