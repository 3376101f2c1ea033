/*
 * Sends a share out through the system: the link in the external or the in-app browser, the title
 * and text in a mail or message composer. Mail and messages fall back to the link when the device
 * can't send them, and a link that the system fails to open ends in an alert. The screens go up
 * through present, and the delegate callbacks close the browser and the composers.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationWeb/VShareController.hpp"

#include "platform/Runtime/Weakly.hpp"
#include "platform/UI/UIAlertController.hpp"
#include "platform/UI/UIApplication.hpp"
#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Systems/WebContent/Events/VShareMetadata.hpp"

namespace vosket {

VShareController::~VShareController() {
    logDeallocation(*this, DeallocationLine::plain);
}

void VShareController::openExternalSafari(const VShareMetadata& event) {
    v_logger().debug(Tag::events());
    openShareLink(event);
}

void VShareController::openSafariViewController(const VShareMetadata& event) {
    v_logger().debug(Tag::events());
    const auto url = URL::fromString(event.shareLink());
    // A link that doesn't parse is dropped without a word. The alert below is for a valid URL that
    // the in-app browser can't show, such as one with the mailto scheme.
    if (!url) {
        return;
    }
    if (!SFSafariViewController::isSupported(*url)) {
        showActionNotSupportedAlert();
        return;
    }
    const auto browser = make<SFSafariViewController>(*url);
    browser->setDelegate(weak(this));
    browser->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    present(browser);
}

void VShareController::composeMail(const VShareMetadata& event) {
    v_logger().debug(Tag::events());
    // The check comes before the composer is made, since a composer is of no use on a device that
    // can't send mail.
    if (!MFMailComposeViewController::canSendMail()) {
        v_logger().error("Mail services are not available", Tag::events());
        openShareLink(event);
        return;
    }
    const auto share = event.shareData();
    const auto composer = make<MFMailComposeViewController>();
    composer->setSubject(share.title);
    composer->setMessageBody(share.text);
    // The composer doesn't close itself; it reports to this delegate, which dismisses it.
    composer->setMailComposeDelegate(weak(this));
    present(composer);
}

void VShareController::composeMessage(const VShareMetadata& event) {
    v_logger().debug(Tag::events());
    if (!MFMessageComposeViewController::canSendText()) {
        v_logger().error("SMS services are not available", Tag::events());
        openShareLink(event);
        return;
    }
    const auto share = event.shareData();
    const auto composer = make<MFMessageComposeViewController>();
    composer->setSubject(share.title);
    composer->setBody(share.text);
    composer->setMessageComposeDelegate(weak(this));
    present(composer);
}

void VShareController::showActionNotSupportedAlert() {
    const NSBundle& bundle = frameworkBundle();
    const auto alert =
        make<UIAlertController>(bundle.localizedString("sdk_alert_title"), bundle.localizedString("sdk_alert_message"));
    alert->addAction({.title = bundle.localizedString("sdk_alert_action")});
    present(alert);
}

void VShareController::safariViewControllerDidFinish(SFSafariViewController& controller) {
    controller.dismiss(true);
}

void VShareController::safariViewControllerWillOpenInBrowser(SFSafariViewController& controller) {
    // The page goes on in the external browser, so the in-app one closes.
    controller.dismiss(true);
}

void VShareController::mailComposeControllerDidFinish(MFMailComposeViewController& controller, bool /*handedOver*/) {
    controller.dismiss(true);
}

void VShareController::messageComposeViewControllerDidFinish(MFMessageComposeViewController& controller,
                                                             bool /*handedOver*/) {
    controller.dismiss(true);
}

void VShareController::openShareLink(const VShareMetadata& event) {
    if (const auto url = URL::fromString(event.shareLink())) {
        // The answer comes later, and the weak capture lets the alert lapse if this object has
        // gone by then.
        UIApplication::shared().open(*url, weakly(this, [](VShareController& self, bool success) {
            if (!success) {
                self.showActionNotSupportedAlert();
            }
        }));
    }
}

void VShareController::present(std::shared_ptr<UIViewController> controller) const {
    // Without a view controller to present from, nothing is shown.
    if (const auto presenter = viewController()) {
        // Once the screen is up, the presenter's window is made key, so that typed text goes there
        // and not to another window. This is skipped if the presenter has gone or its view is in
        // no window.
        presenter->present(std::move(controller), true, weakly(presenter.get(), [](UIViewController& self) {
                               if (const auto window = self.view()->window()) {
                                   window->makeKeyAndVisible();
                               }
                           }));
    }
}

} // namespace vosket
