/*
 * Makes the manager callable by selector name through the platform's runtime. staticClass builds
 * one Class from a table that ties each selector to a function: class methods give the shared
 * manager, the library's name and the notification names, and instance methods cover the session,
 * the display, the screen lists and the scene events, among others. The selector text is what a
 * caller must match, and it can differ from the C++ name, as activateWith: does from activate and
 * reportWithTransaction: from report.
 */
#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"

namespace vosket {
namespace {

using Manager = MobileSDKManager;

// Answers both sharedInstance and init, so either selector ends at the same object. If nothing has
// asked for the manager before, the call runs the whole set-up, because it goes through shared().
std::shared_ptr<NSObject> sharedInstance() {
    return strong(&Manager::shared());
}

} // namespace

// A member that should be callable by selector needs an entry in this table. Some have none and
// are reached from C++ instead, for example themeSettings, withdrawContent and setPresentation.
// The colons in a selector match the arguments of its member: scene:willConnectTo:options: has
// three, for the scene, the session and the options, and autoActivate has none.
Class& MobileSDKManager::staticClass() {
    // Built on the first call and bound to a static, so later calls answer the same Class without
    // registering anything again. C++ makes other threads wait while the first one builds it.
    static Class& cls =
        ClassBuilder<Manager, NSObject>(runtimeName)
            .classMethod("sharedInstance", &sharedInstance)
            // A second manager would put up a second overlay.
            .classMethod("init", &sharedInstance)
            .classMethod("libraryName", &libraryName)
            .classMethod("mobileSDKHideHostedContentNotification", &mobileSDKHideHostedContentNotification)
            .classMethod("mobileSDKShowHostedContentNotification", &mobileSDKShowHostedContentNotification)
            .classMethod("mobileSDKHideInternalContentNotification", &mobileSDKHideInternalContentNotification)
            .classMethod("mobileSDKShowInternalContentNotification", &mobileSDKShowInternalContentNotification)
            .classMethod("mobileSDKContentReadyNotification", &mobileSDKContentReadyNotification)
            .classMethod("willDismissContentNotification", &willDismissContentNotification)
            .classMethod("userTriggerMinimizeNotification", &userTriggerMinimizeNotification)
            .classMethod("mobileSDKDidLaunchFromDeeplinkNotification", &mobileSDKDidLaunchFromDeeplinkNotification)
            .classMethod("mobileSDKDidActivateFromDeeplinkNotification", &mobileSDKDidActivateFromDeeplinkNotification)
            .classMethod("userClickAddOfferingNotification", &userClickAddOfferingNotification)
            .classMethod("userReportTransactionNotification", &userReportTransactionNotification)
            .method("libraryName", [](Manager&) { return libraryName(); })
            .method("libraryVersion", &Manager::libraryVersion)
            .method("isSDKInitialized", &Manager::isSDKInitialized)
            .method("isSDKActivated", &Manager::isSDKActivated)
            .method("publicUIActive", &Manager::publicUIActive)
            .method("internalUIActive", &Manager::internalUIActive)
            .method("shouldDisplayContentInCurrentScreen", &Manager::shouldDisplayContentInCurrentScreen)
            .method("activationKey", &Manager::activationKey)
            .method("sessionConfiguration", &Manager::sessionConfiguration)
            .method("setSessionConfiguration:", &Manager::setSessionConfiguration)
            .method("delegate", &Manager::delegate)
            .method("setDelegate:", &Manager::setDelegate)
            .method("center", &Manager::center)
            .method("setCenter:", &Manager::setCenter)
            .method("queue", &Manager::queue)
            .method("setQueue:", &Manager::setQueue)
            .method("activateWith:", &Manager::activate)
            .method("autoActivate", &Manager::autoActivate)
            .method("shouldAutoActivate", &Manager::shouldAutoActivate)
            .method("triggerInitialVosketDisplay", &Manager::triggerInitialVosketDisplay)
            .method("presentInitialVosketDisplay", &Manager::presentInitialVosketDisplay)
            .method("presentVosketFor:with:", &Manager::presentVosket)
            .method("autoActivateSDKLogger", &Manager::autoActivateSDKLogger)
            .method("hideDisplay", &Manager::hideDisplay)
            .method("showDisplay", &Manager::showDisplay)
            .method("minimizeDisplay", &Manager::minimizeDisplay)
            .method("appendWithWhiteList:", &Manager::appendWithWhiteList)
            .method("removeWithWhiteList:", &Manager::removeWithWhiteList)
            .method("appendWithBlackList:", &Manager::appendWithBlackList)
            .method("removeWithBlackList:", &Manager::removeWithBlackList)
            .method("clearScreensBlackList", &Manager::clearScreensBlackList)
            .method("reportWithTransaction:", &Manager::report)
            .method("scene:willConnectTo:options:", &Manager::sceneWillConnect)
            .method("scene:openURLContexts:", &Manager::sceneOpenURLContexts)
            .method("scene:continue:", &Manager::sceneContinue)
            .build();
    return cls;
}

} // namespace vosket
