#pragma once

#include "platform/Foundation/Value.hpp"

namespace platform {

class WKUserContentController;

/// What the page gave to `window.webkit.messageHandlers.<name>.postMessage`, as far as JSON can carry it.
struct WKScriptMessage {
    std::string name;
    Value body;
};

/// Hears from the main frame only: no other frame can post a message. Called on the main thread.
class PLATFORM_EXPORT WKScriptMessageHandler {
public:
    virtual ~WKScriptMessageHandler() = default;

    virtual void userContentControllerDidReceive(WKUserContentController& controller,
                                                 const WKScriptMessage& message) = 0;
};

} // namespace platform
