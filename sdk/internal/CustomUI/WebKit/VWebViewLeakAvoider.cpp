/*
 * Forwards script messages to a handler that is held only weakly. Locking the pointer keeps the
 * handler alive for the length of a call; once it is gone, messages are dropped and `readsBody`
 * answers false.
 */
#include "sdk/internal/CustomUI/WebKit/VWebViewLeakAvoider.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VWebViewLeakAvoider::~VWebViewLeakAvoider() {
    logDeallocation(*this, DeallocationLine::plain);
}

void VWebViewLeakAvoider::userContentControllerDidReceive(WKUserContentController& controller,
                                                          const WKScriptMessage& message) {
    if (const auto delegate = delegate_.lock()) {
        delegate->userContentControllerDidReceive(controller, message);
    }
}

bool VWebViewLeakAvoider::readsBody(const WKScriptMessage& message) const {
    const auto delegate = delegate_.lock();
    return delegate && delegate->readsBody(message);
}

} // namespace vosket
