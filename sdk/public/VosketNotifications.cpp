/*
 * Builds the names under which the SDK's notifications are posted and observed. Each is the
 * library's name followed by a dot and the name of the function that returns it, joined in one
 * helper. Nothing is stored, so each call makes a new, equal name.
 */
#include "sdk/public/VosketNotifications.hpp"

#include "sdk/internal/Constants.hpp"

namespace vosket {
namespace {

// The suffix brings its own dot: a library called "Lib" and ".ready" would give "Lib.ready". The
// prefix keeps these names apart from the host's own on the shared default centre. Observers match
// on the full text, so changing a suffix cuts off a host that spelled it out.
NotificationName inLibrary(std::string_view suffix) {
    return NotificationName(MobileSDKConstants::libraryName).append(suffix);
}

} // namespace

NotificationName VosketNotifications::mobileSDKHideHostedContentNotification() {
    return inLibrary(".mobileSDKHideHostedContentNotification");
}

NotificationName VosketNotifications::mobileSDKShowHostedContentNotification() {
    return inLibrary(".mobileSDKShowHostedContentNotification");
}

NotificationName VosketNotifications::mobileSDKHideInternalContentNotification() {
    return inLibrary(".mobileSDKHideInternalContentNotification");
}

NotificationName VosketNotifications::mobileSDKShowInternalContentNotification() {
    return inLibrary(".mobileSDKShowInternalContentNotification");
}

NotificationName VosketNotifications::mobileSDKContentReadyNotification() {
    return inLibrary(".mobileSDKContentReadyNotification");
}

NotificationName VosketNotifications::willDismissContentNotification() {
    return inLibrary(".willDismissContentNotification");
}

NotificationName VosketNotifications::userTriggerMinimizeNotification() {
    return inLibrary(".userTriggerMinimizeNotification");
}

NotificationName VosketNotifications::mobileSDKDidLaunchFromDeeplinkNotification() {
    return inLibrary(".mobileSDKDidLaunchFromDeeplinkNotification");
}

NotificationName VosketNotifications::mobileSDKDidActivateFromDeeplinkNotification() {
    return inLibrary(".mobileSDKDidActivateFromDeeplinkNotification");
}

NotificationName VosketNotifications::userClickAddOfferingNotification() {
    return inLibrary(".userClickAddOfferingNotification");
}

NotificationName VosketNotifications::userReportTransactionNotification() {
    return inLibrary(".userReportTransactionNotification");
}

} // namespace vosket
