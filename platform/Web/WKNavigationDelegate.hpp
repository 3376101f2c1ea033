#pragma once

#include "platform/Foundation/NSError.hpp"
#include "platform/Web/URLResponse.hpp"

#include <functional>

namespace platform {

class WKWebView;

enum class WKNavigationResponsePolicy { cancel, allow };

/// Follows the loads of a web view. Called on the main thread.
class PLATFORM_EXPORT WKNavigationDelegate {
public:
    using DecisionHandler = std::function<void(WKNavigationResponsePolicy)>;

    virtual ~WKNavigationDelegate() = default;

    /// Asked for the document of every frame. Call the handler once, at once or later.
    virtual void webViewDecidePolicy(WKWebView&, const URLResponse&, const DecisionHandler& decisionHandler) {
        decisionHandler(WKNavigationResponsePolicy::allow);
    }

    virtual void webViewDidFinish(WKWebView&) {}

    /// The load failed after its document had begun to show.
    virtual void webViewDidFail(WKWebView&, const NSError&) {}

    /// The load failed before that, as with an unreachable server or a refused certificate. The old document stays.
    virtual void webViewDidFailProvisionalNavigation(WKWebView&, const NSError&) {}

    /// The view is blank until something is loaded again.
    virtual void webViewWebContentProcessDidTerminate(WKWebView&) {}
};

} // namespace platform
