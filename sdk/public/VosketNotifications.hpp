#pragma once

#include "platform/Foundation/Notification.hpp"
#include "sdk/public/Export.hpp"

namespace vosket {

/// The names of what the SDK posts on `platform::NSNotificationCenter::defaultCenter()`. They are posted on the main
/// thread and without an object, unless it says otherwise here.
struct VOSKET_EXPORT VosketNotifications {
    /// An attempt at the first display came too early or too late, or the page is gone: the host's buttons hide.
    static platform::NotificationName mobileSDKHideHostedContentNotification();

    /// The first display has completed: the host's buttons appear.
    static platform::NotificationName mobileSDKShowHostedContentNotification();

    /// The content may not show on the current screen. The object is `false`.
    static platform::NotificationName mobileSDKHideInternalContentNotification();

    /// The content may show on the current screen. The object is `true`.
    static platform::NotificationName mobileSDKShowInternalContentNotification();

    /// The page has started its session.
    static platform::NotificationName mobileSDKContentReadyNotification();

    /// The page asked to leave.
    static platform::NotificationName willDismissContentNotification();

    /// The host asked to minimise the content.
    static platform::NotificationName userTriggerMinimizeNotification();

    /// A deep link started the host. On a worker thread; the object is the `platform::URL`.
    static platform::NotificationName mobileSDKDidLaunchFromDeeplinkNotification();

    /// A deep link reached the running host. On a worker thread; the object is the `platform::URL`.
    static platform::NotificationName mobileSDKDidActivateFromDeeplinkNotification();

    /// The content was opened for an offering. The object is the boxed `VosketOfferingRequest`, if there is one.
    static platform::NotificationName userClickAddOfferingNotification();

    /// The host reported a transaction. On a worker thread; the object is the boxed `VosketTransactionRequest`.
    static platform::NotificationName userReportTransactionNotification();
};

} // namespace vosket
