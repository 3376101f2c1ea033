#pragma once

#include "platform/Web/URLRequest.hpp"
#include "platform/Web/WKFrameInfo.hpp"

#include <optional>

namespace platform {

/// A navigation that the engine asks about.
struct WKNavigationAction {
    URLRequest request;
    /// Nothing when the navigation asks for a new window. For the user's own link, the frame's `securityOrigin` is that
    /// of the document where the user followed it.
    std::optional<WKFrameInfo> targetFrame;
    /// Whether the user started it, with a click, a tap or a key on a link of the main frame's document, which the
    /// page's handlers let pass; also for each redirect that follows. A script, a form, a frame and the engine's own
    /// sense of a recent gesture never count.
    bool isUserGesture = false;
    /// Whether a server sent the frame on to this address.
    bool isRedirect = false;
};

enum class WKNavigationActionPolicy { cancel, allow };

} // namespace platform
