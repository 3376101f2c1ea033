#pragma once

#include "platform/Foundation/NSError.hpp"
#include "platform/Web/URLResponse.hpp"
#include "platform/Web/WKNavigationAction.hpp"

#include <functional>

namespace platform {

class WKWebView;

enum class WKNavigationResponsePolicy { cancel, allow };

/// Follows the loads of a web view. Called on the main thread.
class PLATFORM_EXPORT WKNavigationDelegate {
public:
    using DecisionHandler = std::function<void(WKNavigationResponsePolicy)>;
    using ActionDecisionHandler = std::function<void(WKNavigationActionPolicy)>;

    virtual ~WKNavigationDelegate() = default;

    /// Asked for the navigations of every frame and for every new window. Call the handler once, at once or later.
    ///
    /// The engine says which frame a navigation is for only in some cases, and those are asked about before anything
    /// is requested: the user's own link in the main frame's document, once the page's handlers have let the click
    /// pass, and every redirect. Every other navigation is asked about once the server has answered, after its
    /// redirects and before the response; a cancelled one sent its request all the same, but nothing of it ever shows.
    /// A new window is asked about at once. A form of the main frame's document that leads it to another origin is
    /// never sent: it is asked about all the same, and the answer changes nothing.
    virtual void webViewDecidePolicyForNavigationAction(WKWebView&, const WKNavigationAction&,
                                                        const ActionDecisionHandler& decisionHandler) {
        decisionHandler(WKNavigationActionPolicy::allow);
    }

    /// Asked for the document of every frame. Call the handler once, at once or later.
    virtual void webViewDecidePolicy(WKWebView&, const URLResponse&, const DecisionHandler& decisionHandler) {
        decisionHandler(WKNavigationResponsePolicy::allow);
    }

    /// The main frame shows its new document now, although that may still be loading.
    virtual void webViewDidCommit(WKWebView&) {}

    virtual void webViewDidFinish(WKWebView&) {}

    /// The load failed after its document had begun to show.
    virtual void webViewDidFail(WKWebView&, const NSError&) {}

    /// The load failed before that, as with an unreachable server or a refused certificate. The old document stays.
    virtual void webViewDidFailProvisionalNavigation(WKWebView&, const NSError&) {}

    /// The view is blank until something is loaded again.
    virtual void webViewWebContentProcessDidTerminate(WKWebView&) {}
};

} // namespace platform
