/*
 * Recognises the links that carry an invitation payload among those a scene hands over, and
 * announces them inside the SDK. Each of the three entry points tests a link, logs it, queues a
 * notification with the URL and answers true; for other links it answers false. A link that comes
 * with a connecting scene is announced as a launch, one that comes later as an activation. The
 * notifications go through the interaction queue, so they wait while that is suspended.
 */
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"

#include <algorithm>

namespace vosket {
namespace {

bool v_hasVosektPayload(const URL& url) {
    const auto components = URLComponents::fromURL(url);
    // A URL that cannot be split, or has no query, is not a deep link. Only the name of a query
    // item counts; its value is not looked at.
    return components && components->queryItems &&
           std::ranges::any_of(*components->queryItems, [](const URLQueryItem& item) {
               return item.name == MobileSDKConstants::invitationLinkPayload;
           });
}

bool isDeepLink(const NSUserActivity& activity) {
    // The callers dereference webpageURL without a test of their own, so this check must stay.
    return activity.activityType == NSUserActivityTypeBrowsingWeb && activity.webpageURL &&
           v_hasVosektPayload(*activity.webpageURL);
}

bool isDeepLink(const UIOpenURLContext& context) {
    return v_hasVosektPayload(context.url);
}

/// The first of the links, if it is a deep link. The others are not looked at.
template <class Link>
const Link* leadingDeepLink(const std::vector<Link>& links) {
    // The pointer leads into the caller's vector and is good only as long as that is.
    return !links.empty() && isDeepLink(links.front()) ? &links.front() : nullptr;
}

} // namespace

bool MobileSDKManager::sceneWillConnect(const UIScene&, const UISceneSession&,
                                        const UIScene::ConnectionOptions& options) {
    // Activities come before URL contexts, and the return keeps a connection that has both from
    // being announced twice.
    if (const auto* activity = leadingDeepLink(options.userActivities)) {
        const URL& url = *activity->webpageURL;
        v_logger().debug(
            [&] { return "Universial Link Open at SceneDelegate on App Start ::::::: " + url.absoluteString(); },
            Tag::general());
        postFromInteractionQueue(mobileSDKDidLaunchFromDeeplinkNotification(), url);
        return true;
    }
    if (const auto* context = leadingDeepLink(options.urlContexts)) {
        v_logger().debug(
            [&] { return "Deeplink Link Open at SceneDelegate on App Start ::::::: " + context->description(); },
            Tag::general());
        postFromInteractionQueue(mobileSDKDidLaunchFromDeeplinkNotification(), context->url);
        return true;
    }
    return false;
}

bool MobileSDKManager::sceneOpenURLContexts(const UIScene&, const std::vector<UIOpenURLContext>& contexts) {
    const auto* context = leadingDeepLink(contexts);
    if (context == nullptr) {
        return false;
    }
    v_logger().debug([&] { return "Deeplink Open at SceneDelegate on App Pause ::::::: " + context->description(); },
                     Tag::general());
    postFromInteractionQueue(mobileSDKDidActivateFromDeeplinkNotification(), context->url);
    return true;
}

bool MobileSDKManager::sceneContinue(const UIScene&, const NSUserActivity& activity) {
    if (!isDeepLink(activity)) {
        return false;
    }
    const URL& url = *activity.webpageURL;
    v_logger().debug(
        [&] { return "Universial Link Open at SceneDelegate on App Pause  ::::::: " + url.absoluteString(); },
        Tag::general());
    postFromInteractionQueue(mobileSDKDidActivateFromDeeplinkNotification(), url);
    return true;
}

} // namespace vosket
