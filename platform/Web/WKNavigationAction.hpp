#pragma once

#include "platform/Web/URLRequest.hpp"
#include "platform/Web/WKFrameInfo.hpp"

#include <optional>

namespace platform {

/// A navigation that the engine asks about.
struct WKNavigationAction {
    URLRequest request;
    /// Nothing when the navigation asks for a new window.
    std::optional<WKFrameInfo> targetFrame;
    /// Whether the user started it, with a click, a tap or a key.
    bool isUserGesture = false;
    /// Whether a server sent the frame on to this address.
    bool isRedirect = false;
};

enum class WKNavigationActionPolicy { cancel, allow };

} // namespace platform
