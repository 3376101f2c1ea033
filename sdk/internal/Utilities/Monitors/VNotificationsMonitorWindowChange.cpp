#include "sdk/internal/Utilities/Monitors/VNotificationsMonitorWindowChange.hpp"

#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VNotificationsMonitorWindowChange::VNotificationsMonitorWindowChange(std::function<void()> onInitial,
                                                                     std::shared_ptr<NSNotificationCenter> center,
                                                                     std::shared_ptr<NSOperationQueue> handlerQueue)
    : VNotificationsMonitor(std::move(center), std::move(handlerQueue)), onInitialWindowHandler_(std::move(onInitial)) {
}

VNotificationsMonitorWindowChange::~VNotificationsMonitorWindowChange() {
    logDeallocation(*this, DeallocationLine::verbose);
}

void VNotificationsMonitorWindowChange::activate() {
    monitorFlag_.overwrite(true);
    installObservers({UIWindowDidBecomeKeyNotification, UIWindowDidResignKeyNotification});
}

void VNotificationsMonitorWindowChange::deactivate() {
    removeObservers();
    monitorFlag_.overwrite(false);
}

void VNotificationsMonitorWindowChange::handle(const Notification& notification) {
    if (notification.name != UIWindowDidBecomeKeyNotification || initialWindowFound()) {
        return;
    }
    initialWindowFound_.overwrite(true);
    if (onInitialWindowHandler_) {
        onInitialWindowHandler_();
    }
}

} // namespace vosket
