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
    void apply(const Settings& settings) override;
    void setUserContent(const std::vector<WKUserScript>& scripts,
                        const std::vector<std::string>& handlerNames) override;
    void load(const URLRequest& request) override;
    void stopLoading() override;
    void evaluate(const std::string& script, JavaScriptCompletion completion) override;

private:
    enum class LoadState { provisional, committed, failed };

    void connectSignals();
    void loadChanged(WebKitLoadEvent event);
    void loadFailed(const GError& error);
    void decideResponse(WebKitPolicyDecision* decision);
    void requestWindow(WebKitNavigationAction* action);

    Client& client_;
    std::shared_ptr<WebKitSession> session_;
    WebKitUserContent userContent_;
    OwnedObject<WebKitWebView> view_;
    std::shared_ptr<NativeContent> content_;
    LoadState loadState_ = LoadState::provisional;
    std::vector<SignalConnection> connections_;
};

} // namespace platform
