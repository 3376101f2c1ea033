#pragma once

#include "platform/Web/WKError.hpp"
#include "sdk/internal/Namespace.hpp"

namespace platform {
class WKWebView;
}

namespace vosket {

/// Runs scripts in the page of the web view that adopts it.
class VWebViewJSHandler {
public:
    virtual ~VWebViewJSHandler() = default;

    /// Waits for the answer and then calls the completion on the calling thread, which may be any. After a second in
    /// which nothing happens it gives up, prints the script and reports neither a result nor an error.
    void syncEvaluation(const std::string& script, const JavaScriptCompletion& completionHandler = {});

    /// Main thread only.
    void asyncEvaluation(const std::string& script, JavaScriptCompletion completionHandler = {});

private:
    virtual WKWebView& evaluatingWebView() = 0;
};

} // namespace vosket
