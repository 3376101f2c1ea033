#pragma once

#include "platform/UI/NativeView.hpp"
#include "platform/Web/CrossingReceipt.hpp"
#include "platform/Web/URLRequest.hpp"
#include "platform/Web/WKError.hpp"
#include "platform/Web/WKNavigationDelegate.hpp"
#include "platform/Web/WKWebViewConfiguration.hpp"

#include <vector>

namespace platform {

/// The engine's side of one web view.
class PLATFORM_EXPORT WebPage {
public:
    /// The web view's side. Any of these calls may destroy the page.
    class Client {
    public:
        virtual ~Client() = default;

        /// What the page posted since the last call, in order. The page sends no more until the receipt is let go.
        virtual void pageDidPost(std::vector<WKScriptMessage> messages, CrossingReceipt receipt) = 0;
        /// A script for the first document only has run; the page has already stopped putting it into documents.
        virtual void pageDidRunFirstDocumentScript(const WKUserScript& script) = 0;
        virtual void pageWillNavigate(const WKNavigationAction& action,
                                      const WKNavigationDelegate::ActionDecisionHandler& decisionHandler) = 0;
        virtual void pageDidReceive(const URLResponse& response,
                                    const WKNavigationDelegate::DecisionHandler& decisionHandler) = 0;
        virtual void pageDidRequestWindow(const URLRequest& request) = 0;
        /// By then `securityOrigin()` is known, unless the engine never says it.
        virtual void pageDidCommitLoading() = 0;
        virtual void pageDidFinishLoading() = 0;
        virtual void pageDidFailLoading(const NSError& error, bool wasCommitted) = 0;
        virtual void pageProcessDidTerminate() = 0;
    };

    /// What can change in the life of a web view.
    struct Settings {
        bool isInspectable = false;
        bool isOpaque = true;
        bool isScrollEnabled = true;
        bool isZoomEnabled = true;
        bool allowsBackForwardNavigationGestures = false;
    };

    virtual ~WebPage() = default;

    /// What the web view shows; null when there is nothing to draw.
    virtual std::shared_ptr<NativeContent> content() = 0;

    /// The address of the main frame's document on screen: nothing before the first commit.
    virtual std::optional<URL> url() const = 0;

    /// The origin of that document, as its `self.origin` writes it: "null" for one that has none, such as an
    /// `about:blank` of the main frame. Empty where it is not known.
    virtual std::string securityOrigin() const = 0;

    /// For a document whose address has no origin, such as `about:blank`: the origin of the main frame's document that
    /// said, before it left, that it was leaving for it. Empty when none did, as when a frame of another origin sent
    /// the main frame there.
    virtual std::string initiatorOrigin() const = 0;

    virtual void apply(const Settings& settings) = 0;
    /// Replaces all earlier scripts and names. A script for the first document only that has already run in this page
    /// is not among them by then.
    virtual void setUserContent(const std::vector<WKUserScript>& scripts,
                                const std::vector<std::string>& handlerNames) = 0;

    virtual void load(const URLRequest& request) = 0;
    virtual void stopLoading() = 0;

    /// The completion may be empty. Otherwise it runs once, later, even when the page is gone by then, and after the
    /// client has been handed all that the page posted before the script returned.
    virtual void evaluate(const std::string& script, JavaScriptCompletion completion) = 0;
};

/// All that web views ask of a web engine. Main thread only.
class WebEngine {
public:
    virtual ~WebEngine() = default;

    /// Until one is installed, an engine in which every load and every evaluation fails.
    static WebEngine& current();
    /// Call it once, before the first web view is made.
    static void install(std::unique_ptr<WebEngine> engine);

    /// The client outlives the page.
    virtual std::unique_ptr<WebPage> makePage(const WKWebViewConfiguration& configuration, WebPage::Client& client) = 0;

    virtual void setCookie(WKWebsiteDataStore& store, const HTTPCookie& cookie) = 0;
};

} // namespace platform
