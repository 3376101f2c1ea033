#include "platform/Gtk/detail/WebKitEngine.hpp"

#include "platform/Gtk/detail/WebKitPage.hpp"
#include "platform/Gtk/detail/WebKitSession.hpp"

namespace platform {

std::unique_ptr<WebPage> WebKitEngine::makePage(const WKWebViewConfiguration& configuration, WebPage::Client& client) {
    return std::make_unique<WebKitPage>(configuration, client);
}

void WebKitEngine::setCookie(WKWebsiteDataStore& store, const HTTPCookie& cookie, std::function<void()> completion) {
    WebKitSession::of(store)->setCookie(cookie, std::move(completion));
}

} // namespace platform
