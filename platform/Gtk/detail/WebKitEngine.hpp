#pragma once

#include "platform/Web/WebEngine.hpp"

namespace platform {

/// The web engine of the desktop. It starts nothing until the first web view is made.
class WebKitEngine final : public WebEngine {
public:
    std::unique_ptr<WebPage> makePage(const WKWebViewConfiguration& configuration, WebPage::Client& client) override;
    void setCookie(WKWebsiteDataStore& store, const HTTPCookie& cookie) override;
};

} // namespace platform
