#include "sdk/internal/Extensions/WebKit/ExtensionsWKWebView.hpp"

namespace vosket {

void v_apply(const WKWebView& webView, const HTTPHeaderFields& headerFields, const URL& url) {
    v_apply(webView, HTTPCookie::cookies(headerFields, url));
}

void v_apply(const WKWebView& webView, const std::vector<HTTPCookie>& cookies) {
    for (const HTTPCookie& cookie : cookies) {
        webView.configuration().websiteDataStore->httpCookieStore().setCookie(cookie);
    }
}

} // namespace vosket
