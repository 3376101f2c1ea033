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
};

} // namespace platform
