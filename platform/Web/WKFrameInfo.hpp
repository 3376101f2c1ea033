#pragma once

#include <string>

namespace platform {

/// A frame of a page: the one that a navigation loads into, or the one whose document posted a message.
struct WKFrameInfo {
    bool isMainFrame = false;
    /// As the document writes `location.origin`, as in "https://shop.test:8443"; "null" when it has no origin of its
    /// own, as a sandboxed document. Empty where it is not known yet, as for a navigation.
    std::string securityOrigin;
};

} // namespace platform
