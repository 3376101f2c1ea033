#pragma once

#include "platform/Gtk/detail/WebKitSession.hpp"
#include "platform/Gtk/detail/WebKitUserContent.hpp"
#include "platform/Web/WebEngine.hpp"

namespace platform {

/// One web view of the engine, with a sandboxed process behind it.
class WebKitPage final : public WebPage {
public:
    WebKitPage(const WKWebViewConfiguration& configuration, Client& client);

    std::shared_ptr<NativeContent> content() override { return content_; }
    std::optional<URL> url() const override { return committedURL_; }
    void apply(const Settings& settings) override;
    void setUserContent(const std::vector<WKUserScript>& scripts,
                        const std::vector<std::string>& handlerNames) override;
    void load(const URLRequest& request) override;
    void stopLoading() override;
    void evaluate(const std::string& script, JavaScriptCompletion completion) override;

private:
    enum class LoadState { provisional, committed, failed };

    /// A frame's navigation, until the engine's response decision says which frame it is for.
    struct NotedAction {
        std::string uri;
        bool isUserGesture = false;
        bool isRedirect = false;
    };

    void connectSignals();
    void loadChanged(WebKitLoadEvent event);
    void loadFailed(const GError& error);
    void decideResponse(WebKitPolicyDecision* decision);
    void noteAction(WebKitNavigationAction* action);
    void decideNewWindow(WebKitPolicyDecision* decision);
    /// Asks about the navigation that the response ends, then about the response.
    void decideNavigationThenResponse(WebKitPolicyDecision* decision);
    void uriChanged();
    void requestWindow(WebKitNavigationAction* action);

    Client& client_;
    std::shared_ptr<WebKitSession> session_;
    WebKitUserContent userContent_;
    OwnedObject<WebKitWebView> view_;
    std::shared_ptr<NativeContent> content_;
    LoadState loadState_ = LoadState::provisional;
    std::optional<URL> committedURL_;
    std::vector<NotedAction> notedActions_;
    /// For decisions that are answered later, when the page may be gone.
    std::shared_ptr<WebKitPage*> self_ = std::make_shared<WebKitPage*>(this);
    std::vector<SignalConnection> connections_;
};

} // namespace platform
