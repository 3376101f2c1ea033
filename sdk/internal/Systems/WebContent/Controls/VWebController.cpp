/*
 * Judges the page's navigations and messages by the content's origin, which it asks of the
 * delegate each time, and reports to that delegate. A main frame navigation meets the action
 * check, then the response check, then the commit check, which also sees documents that came
 * without a response. Page messages pass an origin check before they become events. Commands go
 * the other way through evaluateInContent(), while the zoom and user data scripts are registered
 * on the web view's configuration. Two flags keep the foreign document warning and the request to
 * load the content again from repeating.
 */
#include "sdk/internal/Systems/WebContent/Controls/VWebController.hpp"

#include "platform/Foundation/JSON.hpp"
#include "platform/UI/UIApplication.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/Extensions/Foundation/Dictionary.hpp"
#include "sdk/internal/Extensions/Foundation/URL.hpp"
#include "sdk/internal/Extensions/WebKit/ExtensionsWKWebView.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "sdk/internal/Utilities/Configuration/DamagedFile.hpp"
#include "sdk/internal/WebConstants/JavaScripts.hpp"
#include "sdk/internal/WebConstants/WebEvents.hpp"
#include "sdk/internal/WebConstants/WebRequest.hpp"
#include "sdk/public/Offering/VosketOfferingRequest.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"

namespace vosket {
namespace {

using HandlerAction = MobileSDKConstants::JavaScripts::HandlerAction;
using WebRequest = MobileSDKConstants::WebRequest;

/// Where a document or link is from, for the log: its origin, or its scheme where it has none, as "about:".
std::string whence(const URL& url) {
    return url.origin().value_or(url.scheme() + ":");
}

} // namespace

VWebController::~VWebController() {
    logDeallocation(*this, DeallocationLine::plain);
}

void VWebController::userContentControllerDidReceive(WKUserContentController&, const WKScriptMessage& message) {
    // The origin test comes first because it gives the warning; readsBody() repeats the comparison
    // silently. Past this line the message is either a console line or an event.
    if (!isFromContentOrigin(message) || !readsBody(message)) {
        return;
    }
    if (message.name() == HandlerAction::logging) {
        v_logger().debug(
            [&] {
                const auto& body = message.body();
                return body ? std::optional(body->description()) : std::nullopt;
            },
            Tag::webconsole());
    } else if (const auto& body = message.body()) {
        receiveEvent(*body);
    }
}

// The body is read only where it is used: not at all for a console line that nobody logs.
bool VWebController::readsBody(const WKScriptMessage& message) const {
    // With no origin known, the text is compared with an empty optional and is unequal, so nothing
    // is read.
    if (message.frameInfo().securityOrigin != contentOrigin()) {
        return false;
    }
    if (message.name() == HandlerAction::logging) {
        return v_logger().wouldLog(VLogger::Level::debug, Tag::webconsole());
    }
    return message.name() == HandlerAction::events;
}

bool VWebController::isFromContentOrigin(const WKScriptMessage& message) {
    const std::string& origin = message.frameInfo().securityOrigin;
    if (origin == contentOrigin()) {
        return true;
    }
    // The exchange sets the flag and returns its old value, so only the first message warns.
    // webViewDecidePolicy() clears it at the main frame's next response.
    if (!std::exchange(hasWarnedOfForeignDocument_, true)) {
        v_logger().warning(
            [&] { return "Ignoring the messages of a document of " + origin + ", which is not the content's origin"; },
            Tag::network());
    }
    return false;
}

void VWebController::receiveEvent(const Value& body) {
    const Dictionary* dictionary = body.asDictionary();
    const auto event = dictionary != nullptr ? MobileSDKConstants::WebEvents::event(*dictionary) : nullptr;
    // Reached both by a body that is no dictionary and by a dictionary that gives no event.
    if (!event) {
        return;
    }
    v_logger().info(
        [&] {
            return "Event named: " + std::string(vosket::description(event->name())) +
                   ", with payload: " + Value(event->payload()).description();
        },
        Tag::network());
    if (const auto receiver = delegate()) {
        receiver->webControllerDidReceiveEvent(*this, *event);
    }
}

void VWebController::webViewDecidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action,
                                                            const ActionDecisionHandler& decisionHandler) {
    const URL& url = action.request.url;
    // Three cases pass: no target frame, as for a new window, which webViewCreateWebView() then
    // refuses; a frame inside the page, whatever its destination; and the main frame staying on
    // the content's origin.
    if (!action.targetFrame || !action.targetFrame->isMainFrame || isOfContentOrigin(url)) {
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    decisionHandler(WKNavigationActionPolicy::cancel);
    const std::string destination = whence(url);
    // Both conditions are needed: the gesture rules out a navigation that a script began by
    // itself, and the frame's origin rules out a link in a foreign document. A tapped "mailto:"
    // link in the content can go to the desktop; the same address set by a script without a
    // gesture is refused.
    const bool isUsersLink = action.isUserGesture && action.targetFrame->securityOrigin == contentOrigin();
    if (isUsersLink && UIApplication::shared().canOpenURL(url)) {
        v_logger().info([&] { return "Handing a link to " + destination + " to the desktop"; }, Tag::network());
        UIApplication::shared().open(url);
    } else {
        v_logger().warning([&] { return "Refused to let the page leave for " + destination; }, Tag::network());
    }
}

void VWebController::webViewDecidePolicy(WKWebView& webView, const URLResponse& response,
                                         const DecisionHandler& decisionHandler) {
    v_logger().verbose(Tag::network());
    // From here on the URL and the HTTP part are known to exist, and the code below reads both
    // without a test.
    if (!response.url || !response.http) {
        decisionHandler(WKNavigationResponsePolicy::cancel);
        return;
    }
    if (response.isForMainFrame) {
        // A new main frame document is due, so its messages may be warned about once more.
        // Responses for inner frames leave the flag alone.
        hasWarnedOfForeignDocument_ = false;
        // A 404 is logged and still shown; a 399 passes without the warning.
        if (response.http->statusCode >= 400) {
            v_logger().warning(
                [&] {
                    return "The page's server answered with the error status " +
                           std::to_string(response.http->statusCode) + " for " + response.urlDescription();
                },
                Tag::network());
        }
    }
    v_logger().verbose([&] { return "Allow navigationResponse for " + response.description(); }, Tag::network());
    v_apply(webView, response.http->headerFields, *response.url);
    decisionHandler(WKNavigationResponsePolicy::allow);
}

void VWebController::webViewDidCommit(WKWebView& webView) {
    const auto url = webView.url();
    // A document whose address has no origin, such as `about:blank`, says its own. A blank one of none, which no page
    // can reach, is shown as it is when the content itself left for it; one of another origin is that origin's.
    const std::string origin = url && url->origin() ? *url->origin() : webView.securityOrigin();
    const bool isContentsOwnBlank =
        url && url->scheme() == "about" && origin == "null" && webView.initiatorOrigin() == contentOrigin();
    // With no address there is nothing to judge, so that counts as the content too. Clearing the
    // flag here lets a later foreign document ask for a reload again; without it only the first
    // one ever would.
    if (!url || origin == contentOrigin() || isContentsOwnBlank) {
        isReturningToContent_ = false;
        return;
    }
    // Once is enough: should the content itself come back foreign, loading it again would never end.
    if (std::exchange(isReturningToContent_, true)) {
        return;
    }
    v_logger().warning(
        [&] {
            return "The page's main frame shows a document of " + whence(*url) + ", so the content is loaded again";
        },
        Tag::network());
    if (const auto receiver = delegate()) {
        receiver->webControllerDidLeaveContent(*this);
    }
}

void VWebController::webViewDidFinish(WKWebView&) {
    v_logger().verbose(Tag::network());
    if (const auto receiver = delegateForLoadReport()) {
        // The identifier is read when the report is made, so it is the delegate's current one, not
        // one remembered from the start of the load.
        receiver->webControllerDidFinishLoading(*this, receiver->identifier());
    }
}

void VWebController::webViewDidFail(WKWebView&, const NSError& error) {
    v_logger().verbose(Tag::network());
    if (const auto receiver = delegateForLoadReport()) {
        receiver->webControllerDidFailLoading(*this, receiver->identifier(), error);
    }
}

void VWebController::webViewWebContentProcessDidTerminate(WKWebView&) {
    // Uses delegate() directly, so a missing delegate is passed over without the error line of the
    // load reports.
    if (const auto receiver = delegate()) {
        receiver->webControllerDidLosePage(*this);
    }
}

std::shared_ptr<VWebControllerDelegate> VWebController::delegateForLoadReport() const {
    auto receiver = delegate();
    if (!receiver) {
        v_logger().error("Failed to locate a delegate object", Tag::network());
    }
    return receiver;
}

std::optional<std::string> VWebController::contentOrigin() const {
    const auto receiver = delegate();
    // Empty both when the delegate is gone and when it has no origin to give.
    return receiver ? receiver->contentOrigin() : std::nullopt;
}

bool VWebController::isOfContentOrigin(const URL& url) const {
    const auto origin = contentOrigin();
    // The first test matters because two empty optionals compare equal: without it, "about:blank"
    // would count as the content's while no origin is known.
    return origin && url.origin() == origin;
}

void VWebController::evaluateInContent(VWebView& webView, std::string_view command, JavaScriptCompletion completion) {
    // Without an origin the completion is not called either.
    if (const auto origin = contentOrigin()) {
        webView.asyncEvaluation(WebRequest::inContentDocument(*origin, command), std::move(completion));
    }
}

std::shared_ptr<WKWebView> VWebController::webViewCreateWebView(WKWebView&, const URLRequest&) {
    v_logger().verbose(Tag::network());
    // Null tells the web view that no window was made, so a link that asks for a new one opens
    // nothing.
    return nullptr;
}

void VWebController::triggerSetZoomScale(VWebView& webView) {
    // This only registers the script for documents still to come, so it belongs before the load.
    webView.configuration().userContentController->addUserScript(
        {.source = WebRequest::disableZoomScale(), .injectionTime = WKUserScriptInjectionTime::atDocumentEnd});
}

// Call it before the content loads, since the script is only registered here. The parameter hides
// the method of the same name, so the origin used is the caller's and not the delegate's.
void VWebController::triggerLoadUserData(VWebView& webView, const std::string& contentOrigin) {
    const auto savedData = VPersistenceController::readLocalStorage();
    // The empty text is what a page that saved an empty text left.
    if (!savedData || savedData->empty()) {
        return;
    }
    // What the page's `JSON.stringify` wrote, lone surrogates and all, is what the page's `JSON.parse` reads back.
    if (const auto parsed = parseScriptJSON(*savedData); !parsed || !parsed->asDictionary()) {
        logDamagedFile(MobileSDKConstants::FileLocations::userData().path(), "it is not a JSON object");
        return;
    }
    // Put back once, into the set-up's first document of the content's origin: those after it find the storage as
    // the page left it.
    webView.configuration().userContentController->addUserScript({.source = WebRequest::loadUserData(*savedData),
                                                                  .isForMainFrameOnly = true,
                                                                  .onlyForOrigin = contentOrigin,
                                                                  .isForFirstDocumentOnly = true});
}

void VWebController::triggerSaveUserData(VWebView& webView) {
    evaluateInContent(webView, WebRequest::commandStoreUserData());
}

void VWebController::triggerToggleState(VWebView& webView) {
    v_logger().verbose(Tag::network());
    evaluateInContent(webView, WebRequest::commandToggleState());
}

void VWebController::triggerAddOffering(VWebView& webView, const VosketOfferingRequest& request,
                                        JavaScriptCompletion completion) {
    v_logger().verbose(Tag::network());
    // A request that does not encode is dropped here, and its completion is not called.
    if (const auto json = request.encode()) {
        evaluateInContent(webView, WebRequest::commandAddOffering(*json), std::move(completion));
    }
}

void VWebController::triggerTransaction(VWebView& webView, const VosketTransactionRequest& request) {
    v_logger().verbose(Tag::network());
    if (const auto json = request.encode()) {
        evaluateInContent(webView, WebRequest::commandTransaction(*json));
    }
}

void VWebController::triggerParametersUpdate(VWebView& webView, const URL& url) {
    v_logger().verbose(Tag::network());
    // When the URL yields no JSON, no command is sent.
    if (const auto json = v_queryItemsAsJSONString(url)) {
        evaluateInContent(webView, WebRequest::commandUpdateParameters(*json));
    }
}

} // namespace vosket
