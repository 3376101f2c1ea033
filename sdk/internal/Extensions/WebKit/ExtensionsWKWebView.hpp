#pragma once

#include "platform/Web/WKWebView.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Copies the cookies that a response from the URL sets into the web view's store, without waiting for it.
void v_apply(const WKWebView& webView, const HTTPHeaderFields& headerFields, const URL& url);

void v_apply(const WKWebView& webView, const std::vector<HTTPCookie>& cookies);

} // namespace vosket
