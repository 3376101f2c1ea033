#pragma once

#include "platform/Web/URLRequest.hpp"

#include <memory>

namespace platform {

class WKWebView;

/// Answers a page that asks for more user interface than its view. Called on the main thread.
/// A page's alert, confirm, prompt and print panels are never shown; they return at once, as if dismissed.
class PLATFORM_EXPORT WKUIDelegate {
public:
    virtual ~WKUIDelegate() = default;

    /// The page asks for a new window. The request is loaded in the web view that is answered, which has no tie to the
    /// asking page; with none, nothing opens.
    virtual std::shared_ptr<WKWebView> webViewCreateWebView(WKWebView&, const URLRequest&) { return nullptr; }
};

} // namespace platform
