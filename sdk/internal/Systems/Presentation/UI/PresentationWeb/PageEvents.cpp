/*
 * Carries out what the page asks for, as the delegate half of the web view controller. Events
 * about the card's mode set the container state or post a notification, while shares, links,
 * clicks and user data go out to the share controller, the system, the host's delegate and
 * persistence. The initiated event is the one that others wait for: it releases the display queue,
 * which until then holds back the host's actions.
 */
#include "platform/UI/UIApplication.hpp"
#include "platform/UI/UIPasteboard.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/Extensions/UIKit/Geometry.hpp"
#include "sdk/internal/Extensions/UIKit/Image.hpp"
#include "sdk/internal/Protocols/Theme/VAddItemAnimationTheme.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationController.hpp"
#include "sdk/internal/Systems/Presentation/Logic/VPresentationLogicController.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationWeb/VPresentationWebViewController.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationWeb/VShareControllerProtocol.hpp"
#include "sdk/internal/WebConstants/ShareUrls.hpp"
#include "sdk/public/Offering/VosketOfferingRequest.hpp"
#include "sdk/public/VosketSDKDelegate.hpp"

namespace vosket {

void VPresentationWebViewController::contentControllerDidHandleAddOffering(VosketContentController&,
                                                                           AddOfferingResponse response,
                                                                           const VosketOfferingRequest& request) {
    v_logger().debug(Tag::events());
    // The icon flies only for an offering that the page reports as being added.
    if (response == AddOfferingResponse::adding) {
        runAddOfferingAnimation(request);
    }
}

void VPresentationWebViewController::contentControllerDidInitiate(VosketContentController&, const VInitiatedMetadata&) {
    v_logger().debug(Tag::events());
    // The flag is set before the queue is released. A caller that still reads false puts its task
    // on the queue, which is about to run, so the task isn't left behind; later callers skip the
    // queue.
    sessionInitiated_ = true;
    queue_->setSuspended(false);
}

void VPresentationWebViewController::contentControllerDidToggleMinimizedState(VosketContentController&,
                                                                              const VMinimizeDisplayMetadata&) {
    v_logger().debug(Tag::events());
    // A tap or the host's request to minimise takes effect here: toggleIfTouchable only asks, and
    // the mode changes when the page answers with this event or its maximised twin.
    setContainerState(ContentMode::minimized);
}

void VPresentationWebViewController::contentControllerDidToggleMaximizedState(VosketContentController&,
                                                                              const VMaximizeDisplayMetadata&) {
    v_logger().debug(Tag::events());
    setContainerState(ContentMode::maximized);
}

void VPresentationWebViewController::contentControllerDidLosePage(VosketContentController&) {
    v_logger().debug(Tag::events());
    // Only the page can minimise the card, which would now cover the host for good.
    MobileSDKManager::shared().withdrawContent();
}

void VPresentationWebViewController::contentControllerDidTriggerLeave(VosketContentController&, const VLeaveMetadata&) {
    v_logger().debug(Tag::events());
    v_post(*NSNotificationCenter::defaultCenter(), MobileSDKManager::willDismissContentNotification());
}

void VPresentationWebViewController::contentControllerDidClick(VosketContentController&,
                                                               const VOfferingClickedMetadata& event) {
    v_logger().debug(Tag::events());
    if (const auto& logic = v_presentationController()) {
        // The host's window becomes key again before the delegate is told, so the host starts its
        // navigation with its own window in charge.
        logic->makeOriginalWindowKey();
    }
    const auto response = offeringResponseWithEvent(event);
    const auto host = MobileSDKManager::shared().delegate();
    // The host hears nothing when the event yields no response.
    if (response && host) {
        host->mobileSDKDidTriggerNavigationFor(response);
    }
}

void VPresentationWebViewController::contentControllerWillShow(VosketContentController&, const VSnackbarMetadata&) {
    v_logger().debug(Tag::events());
    snackbarController()->triggerDisplayAnimation();
}

void VPresentationWebViewController::contentControllerTriggerStore(VosketContentController&,
                                                                   const VUserInfoMetadata& event) {
    v_logger().debug(Tag::events());
    VPersistenceController::writeLocalStorage(event.localStorageData());
}

void VPresentationWebViewController::contentControllerTriggerPresentUI(VosketContentController&,
                                                                       const VPresentUIMetadata& event) {
    v_logger().debug(Tag::events());
    v_post(*NSNotificationCenter::defaultCenter(),
           event.displayMode() == ContentMode::minimized
               ? VPresentationController::presentContentInMinimizedStateNotification
               : VPresentationController::presentContentInMaximizedStateNotification);
}

void VPresentationWebViewController::contentControllerTriggerOpenShare(VosketContentController&,
                                                                       const VShareMetadata& event) {
    using enum VShareMetadata::SupportedOptions;
    using ShareUrls = MobileSDKManager::Constants::ShareUrls;
    v_logger().debug(Tag::events());
    // The first two services get the share text in a URL of their own. The rest go to the share
    // controller, which works from the share link or, for mail and messages, from the title and
    // text.
    switch (event.service()) {
    case whatsapp:
        return openMessagingApp(ShareUrls::whatsapp(event.shareData().text), event);
    case telegram:
        return openMessagingApp(ShareUrls::telegram(event.shareData().text), event);
    case messenger:
    case facebook:
        return shareController_->openExternalSafari(event);
    case snapchat:
        return shareController_->openSafariViewController(event);
    case email:
        return shareController_->composeMail(event);
    case sms:
    case imessage:
        return shareController_->composeMessage(event);
    // Nothing happens for these; text to copy arrives as a separate event, in
    // contentControllerTriggerClipboard.
    case clipbord:
    case unknown:
        return;
    }
}

void VPresentationWebViewController::openMessagingApp(const std::optional<URL>& url, const VShareMetadata& event) {
    if (url) {
        // The answer comes after this method has returned, so the lambda holds its own owners of
        // the share controller and the event. If the app can't be opened, for example because it
        // isn't installed, the share link is tried in the in-app browser.
        UIApplication::shared().open(*url, [share = shareController_, event = strong(&event)](bool success) {
            if (!success) {
                share->openSafariViewController(*event);
            }
        });
    }
}

void VPresentationWebViewController::contentControllerTriggerClipboard(VosketContentController&,
                                                                       const VClipboardMetadata& event) {
    v_logger().debug(Tag::events());
    // Without text, the pasteboard keeps what it has.
    if (const auto text = event.textToCopy()) {
        UIPasteboard::general().setString(*text);
    }
}

void VPresentationWebViewController::contentControllerTriggerDMService(VosketContentController&,
                                                                       const VDMServiceMetadata& event) {
    v_logger().debug(Tag::events());
    const auto service = event.whatsappData();
    // A missing service and a link that doesn't parse both end as nullopt, and nothing opens.
    if (const auto url = service ? URL::fromString(service->link) : std::nullopt) {
        UIApplication::shared().open(*url);
    }
}

void VPresentationWebViewController::runAddOfferingAnimation(const VosketOfferingRequest& request) {
    const auto part = containerTheme()->addItemAnimation();
    const auto touch = request.touchLocation();
    // The flight needs an icon from the theme, a minimised card to fly to and a touch to start
    // from. If one is missing, the offering is still added, just without the animation.
    if (!part || containerState() != ContentMode::minimized || !touch) {
        return;
    }
    const CGPoint target = v_center(containerView()->frame());
    // A touch at (100, 200) gives a frame of 50 by 50 points with its origin at (75, 175).
    const auto icon = make<UIImageView>(v_rectWithCenter(*touch, {50, 50}));
    icon->setTintColor(v_colorWithHex(part->iconColor()));
    icon->setImage(v_templateImageCalled(part->iconImage()));
    icon->setAlpha(0);
    view()->addSubview(icon);

    // UIKit runs the animation blocks before this call returns, so they can capture by reference.
    // The completion runs later and holds the icon itself, to remove it at the end.
    UIView::animateKeyframes(
        {.duration = 1.5, .delay = 0.01, .options = UIViewAnimationOptions::beginFromCurrentState},
        [&] {
            // Start and length are fractions of the 1.5 seconds: the icon fades in until 0.15 s,
            // moves until 1.35 s and fades out until 1.5 s.
            UIView::addKeyframe(0.0, 0.1, [&] { icon->setAlpha(1); });
            UIView::addKeyframe(0.1, 0.8, [&] { icon->setCenter(target); });
            UIView::addKeyframe(0.9, 0.1, [&] { icon->setAlpha(0); });
        },
        [icon](bool) { icon->removeFromSuperview(); });
}

} // namespace vosket
