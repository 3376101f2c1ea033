#pragma once

#include "platform/Foundation/URL.hpp"
#include "platform/Web/WKError.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

class VosketOfferingRequest;
class VosketTransactionRequest;
class VWebView;

/// Sends the SDK's scripts to a page. What cannot be written as JSON is not sent. Main thread only.
class VWebControllerProtocol {
public:
    virtual ~VWebControllerProtocol() = default;

    /// Installs the script that forbids zooming, for every later load.
    virtual void triggerSetZoomScale(VWebView& webView) = 0;

    /// Installs a script that, at every later load, puts the data that is saved now into the local storage of
    /// documents of that origin, before their own scripts run. Saved data that is no JSON object is reported and left
    /// alone.
    virtual void triggerLoadUserData(VWebView& webView, const std::string& contentOrigin) = 0;

    virtual void triggerSaveUserData(VWebView& webView) = 0;
    virtual void triggerToggleState(VWebView& webView) = 0;

    /// The completion, which may be empty, gets the page's answer. It does not run when nothing was sent.
    virtual void triggerAddOffering(VWebView& webView, const VosketOfferingRequest& request,
                                    JavaScriptCompletion completion) = 0;

    virtual void triggerTransaction(VWebView& webView, const VosketTransactionRequest& request) = 0;
    virtual void triggerParametersUpdate(VWebView& webView, const URL& url) = 0;
};

} // namespace vosket
