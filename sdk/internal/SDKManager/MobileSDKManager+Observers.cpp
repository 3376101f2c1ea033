/*
 * Connects notifications of the SDK and the platform to the steps of the display.
 * setupNotificationObserver registers the handlers on the main queue; they record what happened,
 * where there is something to record, and then start or hide the display.
 */
#include "platform/UI/UIApplication.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationControllerProtocol.hpp"
#include "sdk/internal/Utilities/Configuration/HostConfiguration.hpp"

namespace vosket {

void MobileSDKManager::setupNotificationObserver() {
    const auto observe = [this](NotificationName name, void (MobileSDKManager::*handler)(const Notification&)) {
        v_addObserver(*center_, std::move(name), NSOperationQueue::main(), std::bind_front(handler, strong(this)));
    };
    observe(willDismissContentNotification(), &MobileSDKManager::handleWillDismissContent);
    observe(mobileSDKContentReadyNotification(), &MobileSDKManager::handleContentReady);
    observe(UIApplicationDidFinishLaunchingNotification, &MobileSDKManager::handleDidFinishLaunching);
    // Without declared scenes, the end of launching is the only event here that builds the window.
    if (hostDeclaresScenes()) {
        observe(UISceneWillConnectNotification, &MobileSDKManager::handleSceneWillConnect);
    }
}

void MobileSDKManager::handleWillDismissContent(const Notification&) {
    setConnectedUser(false);
    presentation_->triggerHiddenDisplay(dismissalDuration);
}

void MobileSDKManager::handleContentReady(const Notification&) {
    // The flag must be set first, since the gate of the next call reads it.
    context_.setMember(&ProtectedProperties::isSDKDisplayReady, true);
    presentInitialVosketDisplay();
}

void MobileSDKManager::handleDidFinishLaunching(const Notification&) {
    context_.setMember(&ProtectedProperties::hasAppLaunchFinish, true);
    triggerInitialVosketDisplay();
}

void MobileSDKManager::handleSceneWillConnect(const Notification& notification) {
    const auto scene = unboxed<NSObject>(notification.object);
    const bool isKeyboard = scene && scene->className() == Constants::keyboardWindowScene;
    // An object that does not unbox still counts as a scene; only a missing object or the
    // keyboard's own scene is ignored.
    if (notification.object.has_value() && !isKeyboard) {
        triggerInitialVosketDisplay();
    }
}

} // namespace vosket
