#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/Web/WKNavigationDelegate.hpp"
#include "platform/Web/WKScriptMessageHandler.hpp"
#include "platform/Web/WKUIDelegate.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebControllerDelegate.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebControllerProtocol.hpp"

namespace vosket {

/// The web view's partner: it turns the page's messages into events, lets only HTTP responses show, refuses new
/// windows, keeps the main frame on the content's origin and sends the SDK's scripts, to documents of that origin
/// alone. A malformed message is dropped without a word; one whose top document is not of the content's origin is
/// dropped with one warning for each such document. A main frame's response with an HTTP error status is shown too,
/// with a warning. Main thread only.
class VWebController final : public NSObject,
                             public WKScriptMessageHandler,
                             public WKNavigationDelegate,
                             public WKUIDelegate,
                             public VWebControllerProtocol {
public:
    /// The delegate names the content's origin; without one, no message is heard and no command is sent.
    explicit VWebController(std::weak_ptr<VWebControllerDelegate> delegate) : delegate_(std::move(delegate)) {}
    ~VWebController() override;

    std::shared_ptr<VWebControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VWebControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    void userContentControllerDidReceive(WKUserContentController& controller, const WKScriptMessage& message) override;
    /// Only those from the content's origin, and console lines only while they are logged.
    bool readsBody(const WKScriptMessage& message) const override;

    /// The main frame may not go to another origin. The user's own link in a document of the content's origin goes to
    /// the desktop instead, when the desktop has a handler for it.
    void webViewDecidePolicyForNavigationAction(WKWebView& webView, const WKNavigationAction& action,
                                                const ActionDecisionHandler& decisionHandler) override;
    void webViewDecidePolicy(WKWebView& webView, const URLResponse& response,
                             const DecisionHandler& decisionHandler) override;
    /// A document that came without a response, and so was never asked about, is not kept when it is of another origin;
    /// one of no origin, such as the main frame's `about:blank`, is.
    void webViewDidCommit(WKWebView& webView) override;
    void webViewDidFinish(WKWebView& webView) override;
    void webViewDidFail(WKWebView& webView, const NSError& error) override;
    void webViewWebContentProcessDidTerminate(WKWebView& webView) override;
    std::shared_ptr<WKWebView> webViewCreateWebView(WKWebView& webView, const URLRequest& request) override;

    void triggerSetZoomScale(VWebView& webView) override;
    void triggerLoadUserData(VWebView& webView, const std::string& contentOrigin) override;
    void triggerSaveUserData(VWebView& webView) override;
    void triggerToggleState(VWebView& webView) override;
    void triggerAddOffering(VWebView& webView, const VosketOfferingRequest& request,
                            JavaScriptCompletion completion) override;
    void triggerTransaction(VWebView& webView, const VosketTransactionRequest& request) override;
    void triggerParametersUpdate(VWebView& webView, const URL& url) override;

private:
    bool isFromContentOrigin(const WKScriptMessage& message);
    void receiveEvent(const Value& body);

    /// Logs an error when there is none.
    std::shared_ptr<VWebControllerDelegate> delegateForLoadReport() const;

    std::optional<std::string> contentOrigin() const;
    bool isOfContentOrigin(const URL& url) const;
    /// Sends the command to the page only if its document is of the content's origin; elsewhere the completion gets
    /// no answer. With no origin known, nothing is sent.
    void evaluateInContent(VWebView& webView, std::string_view command, JavaScriptCompletion completion = {});

    std::weak_ptr<VWebControllerDelegate> delegate_;
    /// Until the main frame's next document.
    bool hasWarnedOfForeignDocument_ = false;
    /// From a foreign document's commit until the content's next one.
    bool isReturningToContent_ = false;
};

} // namespace vosket
