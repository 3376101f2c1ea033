#pragma once

#include "platform/Web/WKScriptMessage.hpp"

namespace platform {

class WKUserContentController;

/// Hears from the main frame only: no other frame can post a message. The message says from which origin its document
/// came; the handler decides whether that may speak. Called on the main thread.
class PLATFORM_EXPORT WKScriptMessageHandler {
public:
    virtual ~WKScriptMessageHandler() = default;

    virtual void userContentControllerDidReceive(WKUserContentController& controller,
                                                 const WKScriptMessage& message) = 0;

    /// Whether the message's body will be read when the message is received. A long body that will not is never read
    /// ahead. Asked before the message is received, as it comes from the page.
    virtual bool readsBody(const WKScriptMessage& /*message*/) const { return true; }
};

} // namespace platform
