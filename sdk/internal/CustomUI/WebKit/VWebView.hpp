#pragma once

#include "platform/Web/WKWebView.hpp"
#include "sdk/internal/Protocols/Elements/VWebViewJSHandler.hpp"

namespace vosket {

/// The view in which the content page runs.
class VWebView final : public WKWebView, public VWebViewJSHandler {
public:
    using WKWebView::WKWebView;

    /// A transparent view that neither scrolls nor zooms, with the SDK's user scripts installed and the handler
    /// registered under each of the SDK's names.
    static std::shared_ptr<VWebView> make(const std::shared_ptr<WKScriptMessageHandler>& messageHandler);

private:
    WKWebView& evaluatingWebView() override { return *this; }
};

} // namespace vosket
