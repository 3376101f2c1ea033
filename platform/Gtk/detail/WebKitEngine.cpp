/*
 * Makes a WebKitPage for a web view's configuration, and sets cookies through the session of a
 * data store, which needs no page.
 */
#include "platform/Gtk/detail/WebKitEngine.hpp"

#include "platform/Gtk/detail/WebKitPage.hpp"
#include "platform/Gtk/detail/WebKitSession.hpp"

namespace platform {

std::unique_ptr<WebPage> WebKitEngine::makePage(const WKWebViewConfiguration& configuration, WebPage::Client& client) {
    return std::make_unique<WebKitPage>(configuration, client);
}

void WebKitEngine::setCookie(WKWebsiteDataStore& store, const HTTPCookie& cookie) {
    WebKitSession::of(store)->setCookie(cookie);
}

} // namespace platform
