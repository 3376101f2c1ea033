#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/Web/WKNavigationDelegate.hpp"
#include "platform/Web/WKScriptMessageHandler.hpp"
#include "platform/Web/WKUIDelegate.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebControllerDelegate.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebControllerProtocol.hpp"

namespace vosket {

/// The web view's partner: it turns the page's messages into events, lets only HTTP responses show, refuses new
/// windows and sends the SDK's scripts. A malformed message is dropped without a word; one whose top document is not of
/// the content's origin is dropped with one warning for each such document. A main frame's response with an HTTP error
/// status is shown too, with a warning. Main thread only.
class VWebController final : public NSObject,
                             public WKScriptMessageHandler,
                             public WKNavigationDelegate,
                             public WKUIDelegate,
                             public VWebControllerProtocol {
public:
    /// Without a content origin, no message is heard.
    VWebController(std::weak_ptr<VWebControllerDelegate> delegate, std::optional<std::string> contentOrigin)
        : delegate_(std::move(delegate)), contentOrigin_(std::move(contentOrigin)) {}
    ~VWebController() override;

    std::shared_ptr<VWebControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VWebControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    void userContentControllerDidReceive(WKUserContentController& controller, const WKScriptMessage& message) override;

    void webViewDecidePolicy(WKWebView& webView, const URLResponse& response,
                             const DecisionHandler& decisionHandler) override;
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

    std::weak_ptr<VWebControllerDelegate> delegate_;
    std::optional<std::string> contentOrigin_;
    /// Until the main frame's next document.
    bool hasWarnedOfForeignDocument_ = false;
};

} // namespace vosket
