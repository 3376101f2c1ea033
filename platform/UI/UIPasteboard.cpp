/*
 * Passes text on to the current backend's clipboard, and does nothing when there is no backend.
 */
#include "platform/UI/UIPasteboard.hpp"

#include "platform/UI/Backend.hpp"

namespace platform {

UIPasteboard& UIPasteboard::general() {
    static constinit UIPasteboard pasteboard;
    return pasteboard;
}

void UIPasteboard::setString(const std::string& text) {
    if (auto* backend = Backend::current()) {
        backend->setClipboardText(text);
    }
}

} // namespace platform
