/*
 * Forwards the host's static calls to the shared manager and keeps no state of its own. The same
 * functions are registered as class methods, so they can also be reached by selector through the
 * runtime. Activation is the call that is filtered here, by the host's configuration, and button
 * creation is handled here without the manager.
 */
#include "sdk/public/VosketSDK.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Utilities/Configuration/HostConfiguration.hpp"
#include "sdk/public/UI/VosketButton.hpp"

namespace vosket {

Class& VosketSDK::staticClass() {
    // The class is built once, on the first call, and the language makes that initialisation
    // thread-safe. A selector here is part of the interface for callers that go through the
    // runtime, so renaming a C++ function must leave its string alone.
    static Class& cls = ClassBuilder<VosketSDK, NSObject>()
                            .classMethod("libraryVersion", &libraryVersion)
                            .classMethod("delegate", &delegate)
                            .classMethod("setDelegate:", &setDelegate)
                            .classMethod("activateWithActivationKey:", &activate)
                            .classMethod("hideDisplay", &hideDisplay)
                            .classMethod("showDisplay", &showDisplay)
                            .classMethod("minimizeDisplay", &minimizeDisplay)
                            .classMethod("appendWithWhiteList:", &appendWithWhiteList)
                            .classMethod("removeWithWhiteList:", &removeWithWhiteList)
                            .classMethod("appendWithBlackList:", &appendWithBlackList)
                            .classMethod("removeWithBlackList:", &removeWithBlackList)
                            .classMethod("clearScreensBlackList", &clearScreensBlackList)
                            .classMethod("generateVosketButtonWithFrame:with:", &generateVosketButton)
                            .classMethod("reportWithTransaction:", &report)
                            .classMethod("scene:willConnectTo:options:", &sceneWillConnect)
                            .classMethod("scene:openURLContexts:", &sceneOpenURLContexts)
                            .classMethod("scene:continue:", &sceneContinue)
                            .build();
    return cls;
}

// Exposes the manager only as its roles interface. VosketButton is a friend so that it can read
// the theme settings through this.
MobileSDKManagerRoles& VosketSDK::shared() {
    return MobileSDKManager::shared();
}

std::string VosketSDK::libraryVersion() {
    return shared().libraryVersion();
}

std::shared_ptr<VosketSDKDelegate> VosketSDK::delegate() {
    return shared().delegate();
}

void VosketSDK::setDelegate(std::weak_ptr<VosketSDKDelegate> delegate) {
    shared().setDelegate(std::move(delegate));
}

void VosketSDK::activate(const std::string& activationKey) {
    // The configuration is consulted before the key is looked at, so without the manual setting
    // even a valid key never reaches the manager.
    if (requestsManualActivation(hostConfiguration(NSBundle::main()))) {
        shared().activate(activationKey);
        return;
    }
    // Passed to the logger as a function, so the text is put together only when that function is
    // called.
    const auto refusal = [] {
        return std::string("You cannot call `activateWithActivationKey:and:` method unless your applications "
                           "Vosket-Info.plist contains the ") +
               MobileSDKConstants::manualActivation + " key";
    };
    v_logger().severe(refusal, Tag::global());
}

void VosketSDK::hideDisplay() {
    shared().hideDisplay();
}

void VosketSDK::showDisplay() {
    shared().showDisplay();
}

void VosketSDK::minimizeDisplay() {
    shared().minimizeDisplay();
}

void VosketSDK::appendWithWhiteList(const std::string& screenName) {
    shared().appendWithWhiteList(screenName);
}

void VosketSDK::removeWithWhiteList(const std::string& screenName) {
    shared().removeWithWhiteList(screenName);
}

void VosketSDK::appendWithBlackList(const std::string& screenName) {
    shared().appendWithBlackList(screenName);
}

void VosketSDK::removeWithBlackList(const std::string& screenName) {
    shared().removeWithBlackList(screenName);
}

// Only the black list can be emptied in one call; names leave the white list one at a time.
void VosketSDK::clearScreensBlackList() {
    shared().clearScreensBlackList();
}

std::shared_ptr<VosketButton> VosketSDK::generateVosketButton(CGRect frame,
                                                              std::weak_ptr<VosketButtonDelegate> delegate) {
    auto button = make<VosketButton>(frame);
    // Setting the delegate also validates it, so an empty or expired pointer is logged here. The
    // button does not keep the delegate alive: one made just for this call is gone soon after, and
    // taps then produce no offering.
    button->setDelegate(std::move(delegate));
    return button;
}

void VosketSDK::report(std::shared_ptr<VosketTransactionRequest> transaction) {
    // There is no null check at this level; the pointer is handed on as it is.
    shared().report(std::move(transaction));
}

bool VosketSDK::sceneWillConnect(const UIScene& scene, const UISceneSession& session,
                                 const UIScene::ConnectionOptions& options) {
    // The answer is returned directly, so the scene delegate can decide at once whether to handle
    // the link itself.
    return shared().sceneWillConnect(scene, session, options);
}

bool VosketSDK::sceneOpenURLContexts(const UIScene& scene, const std::vector<UIOpenURLContext>& contexts) {
    return shared().sceneOpenURLContexts(scene, contexts);
}

bool VosketSDK::sceneContinue(const UIScene& scene, const NSUserActivity& activity) {
    return shared().sceneContinue(scene, activity);
}

} // namespace vosket
