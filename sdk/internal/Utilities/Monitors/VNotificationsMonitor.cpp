#include "sdk/internal/Utilities/Monitors/VNotificationsMonitor.hpp"

#include "platform/Runtime/Weakly.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VNotificationsMonitor::~VNotificationsMonitor() {
    logDeallocation(*this, DeallocationLine::verbose);
}

void VNotificationsMonitor::handle(const Notification& /*notification*/) {
    fatalError("Always override");
}

void VNotificationsMonitor::installObservers(const std::vector<NotificationName>& names) {
    if (isActive()) {
        return;
    }
    for (const NotificationName& name : names) {
        observerTokens_.push_back(
            v_addObserver(*notificationCenter_, name, detectionQueue_, weakly(this, &VNotificationsMonitor::handle)));
    }
}

void VNotificationsMonitor::removeObservers() {
    v_removeObservers(*notificationCenter_, std::exchange(observerTokens_, {}));
}

} // namespace vosket
