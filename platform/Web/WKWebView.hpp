#pragma once

#include "platform/Web/ScriptMessageIntake.hpp"
#include "platform/Web/WKScrollView.hpp"
#include "platform/Web/WKUIDelegate.hpp"
#include "platform/Web/WebEngine.hpp"

namespace platform {

/// Shows a web page. It loads and runs scripts whether or not it is on the screen, and downloads nothing.
/// A view that is not opaque lets its background show through the page, from the next load on.
class PLATFORM_EXPORT WKWebView : public NativeView, private WebPage::Client {
public:
    explicit WKWebView(CGRect frame = {}, WKWebViewConfiguration configuration = {});
    ~WKWebView() override;

    const WKWebViewConfiguration& configuration() const { return configuration_; }
    WKScrollView& scrollView() { return scrollView_; }

    std::shared_ptr<WKNavigationDelegate> navigationDelegate() const { return navigationDelegate_.lock(); }
    void setNavigationDelegate(std::weak_ptr<WKNavigationDelegate> delegate);
    std::shared_ptr<WKUIDelegate> uiDelegate() const { return uiDelegate_.lock(); }
    void setUIDelegate(std::weak_ptr<WKUIDelegate> delegate);

    /// Whether the page's context menu offers the engine's inspector.
    bool isInspectable() const { return isInspectable_; }
    void setInspectable(bool inspectable);

    bool allowsBackForwardNavigationGestures() const { return allowsBackForwardNavigationGestures_; }
    void setAllowsBackForwardNavigationGestures(bool allows);

    /// The engine has no link previews; this is only kept.
    bool allowsLinkPreview() const { return allowsLinkPreview_; }
    void setAllowsLinkPreview(bool allows) { allowsLinkPreview_ = allows; }

    /// The address of the main frame's document on screen; nothing before the first document shows.
    std::optional<URL> url() const { return page_->url(); }
    /// The origin of that document, as `self.origin` writes it: "null" for one that has none, such as an `about:blank`
    /// of the main frame. Empty where it is not known.
    std::string securityOrigin() const { return page_->securityOrigin(); }
    /// For a document whose address has no origin, such as `about:blank`: the origin of the main frame's document that
    /// left for it of its own accord. Empty when none did, as when a frame of another origin sent the main frame there.
    std::string initiatorOrigin() const { return page_->initiatorOrigin(); }

    /// A load that fails for any reason but a cancellation is also logged, without its URL.
    void load(const URLRequest& request);
    void stopLoading();

    /// Runs the script in the main frame. The completion runs once, later, on the main thread, after the handlers have
    /// heard all that the page posted before the script returned.
    void evaluateJavaScript(const std::string& script, JavaScriptCompletion completionHandler = {});

    /// Hands to the handlers all that the pages' messages have brought so far, waiting for the bodies that are being
    /// read. For the end of the process, after which nothing else would.
    static void deliverAllMessagesTaken();

protected:
    void init() override;

private:
    friend class WKUserContentController;

    void applySettings();
    void applyUserContent();

    /// Calls the navigation delegate, if there is one, and keeps this view alive meanwhile.
    void tellDelegate(FunctionRef<void(WKNavigationDelegate&)> call);

    /// Hands what the intake has ready to the handlers and the evaluations' completions, and keeps this view alive
    /// meanwhile.
    void deliverReadyMessages();

    void pageDidPost(std::vector<WKScriptMessage> messages, CrossingReceipt receipt) override;
    void pageDidRunFirstDocumentScript(const WKUserScript& script) override;
    void pageWillNavigate(const WKNavigationAction& action,
                          const WKNavigationDelegate::ActionDecisionHandler& decisionHandler) override;
    void pageDidReceive(const URLResponse& response,
                        const WKNavigationDelegate::DecisionHandler& decisionHandler) override;
    void pageDidRequestWindow(const URLRequest& request) override;
    void pageDidCommitLoading() override;
    void pageDidFinishLoading() override;
    void pageDidFailLoading(const NSError& error, bool wasCommitted) override;
    void pageProcessDidTerminate() override;

    WKWebViewConfiguration configuration_;
    WKScrollView scrollView_;
    std::weak_ptr<WKNavigationDelegate> navigationDelegate_;
    std::weak_ptr<WKUIDelegate> uiDelegate_;
    bool isInspectable_ = false;
    bool allowsBackForwardNavigationGestures_ = false;
    bool allowsLinkPreview_ = true;
    ScriptMessageIntake intake_;
    std::unique_ptr<WebPage> page_;
};

} // namespace platform
