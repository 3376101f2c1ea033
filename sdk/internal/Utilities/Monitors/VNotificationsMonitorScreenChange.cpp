#include "sdk/internal/Utilities/Monitors/VNotificationsMonitorScreenChange.hpp"

#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/Extensions/UIKit/UIApplication.hpp"
#include "sdk/internal/Extensions/UIKit/UIViewController.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Utilities/Swizzler/Installers.hpp"
#include "sdk/internal/Utilities/TaskWorker/MainThread.hpp"

#include <algorithm>
#include <array>

namespace vosket {
namespace {

constexpr auto internalOSControllers = std::to_array<std::string_view>({
    "UIApplicationRotationFollowingControllerNoTouches",
    "UICompatibilityInputViewController",
    "UIInputWindowController",
    "UISystemInputAssistantViewController",
    "UISystemKeyboardDockController",
    "UIPredictionViewController",
    "UIActivityContentViewController",
    "UIActivityViewController",
    "UIAlertController",
    "UICloudSharingController",
    "UICollectionViewController",
    "UIColorPickerViewController",
    "UIDocumentBrowserViewController",
    "UIDocumentInteractionController",
    "UIDocumentMenuViewController",
    "UIDocumentPickerExtensionViewController",
    "UIDocumentPickerViewController",
    "UIDocumentViewController",
    "UIFontPickerViewController",
    "UIImagePickerController",
    "UIInputViewController",
    "UINavigationController",
    "UIPageViewController",
    "UIReferenceLibraryViewController",
    "UISearchContainerViewController",
    "UISearchController",
    "UISplitViewController",
    "UITabBarController",
    "UITableViewController",
    "UIVideoEditorController",
});

} // namespace

VNotificationsMonitorScreenChange::VNotificationsMonitorScreenChange(ChangeHandler onScreenChange,
                                                                     std::shared_ptr<NSNotificationCenter> center,
                                                                     std::shared_ptr<NSOperationQueue> handlerQueue)
    : VNotificationsMonitor(std::move(center), std::move(handlerQueue)),
      onScreenChangeHandler_(std::move(onScreenChange)) {}

VNotificationsMonitorScreenChange::~VNotificationsMonitorScreenChange() {
    logDeallocation(*this, DeallocationLine::verbose);
}

void VNotificationsMonitorScreenChange::activate() {
    monitorFlag_.overwrite(true);
    installObservers({didChangeScreenNotification});
    swizzelUIResponder();
}

void VNotificationsMonitorScreenChange::deactivate() {
    removeObservers();
    monitorFlag_.overwrite(false);
}

void VNotificationsMonitorScreenChange::swizzelUIResponder() {
    VSwizzler::ViewController::viewDidAppear::replaceMethod([](UIViewController& controller, bool) {
        v_post(*NSNotificationCenter::defaultCenter(), didChangeScreenNotification, {},
               {{InfoKeys::screenChange, boxed(strong(&controller))}});
    });
    VSwizzler::ViewController::dismissAnimated::replaceMethod(
        [] { v_post(*NSNotificationCenter::defaultCenter(), didChangeScreenNotification); });
}

void VNotificationsMonitorScreenChange::handle(const Notification& notification) {
    const auto entry = notification.userInfo.find(InfoKeys::screenChange);
    if (notification.name != didChangeScreenNotification || entry == notification.userInfo.end()) {
        return;
    }
    const auto controller = unboxed<UIViewController>(entry->second);
    if (!controller) {
        return;
    }
    const auto& view = controller->viewIfLoaded();
    if ((view ? view->window() : nullptr) == monitoredWindow()) {
        processsNewController(v_screenName(*controller));
    }
}

void VNotificationsMonitorScreenChange::activateMonitor() {
    v_onMain([this] {
        const auto monitored = monitoredWindow();
        if (const auto window = monitored ? monitored : v_keyWindow(UIApplication::shared())) {
            updateWindow(window);
            readScreenInformation();
        }
    });
}

void VNotificationsMonitorScreenChange::readScreenInformation() {
    for (const auto& window : {monitoredWindow(), v_keyWindow(UIApplication::shared())}) {
        if (window && window->rootViewController()) {
            processsNewController(v_screenName(*v_topViewController(*window->rootViewController())));
            return;
        }
    }
}

void VNotificationsMonitorScreenChange::processsNewController(const std::string& screenName) {
    if (!monitorFlag_.access() || !shouldPublishEvent(screenName)) {
        return;
    }
    const std::string previousName = std::exchange(lastScreenName_, screenName);
    if (onScreenChangeHandler_) {
        onScreenChangeHandler_(previousName, screenName);
    }
}

bool VNotificationsMonitorScreenChange::shouldPublishEvent(const std::string& screenName) const {
    return std::ranges::find(internalOSControllers, screenName) == internalOSControllers.end() &&
           screenName != lastScreenName_;
}

} // namespace vosket
