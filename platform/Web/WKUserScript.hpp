#pragma once

#include <optional>
#include <string>

namespace platform {

enum class WKUserScriptInjectionTime { atDocumentStart, atDocumentEnd };

/// A script that runs in the page's own world, in every document that a web view loads.
struct WKUserScript {
    std::string source;
    WKUserScriptInjectionTime injectionTime = WKUserScriptInjectionTime::atDocumentStart;
    bool isForMainFrameOnly = false;
    /// When set, the script runs only in documents that came over HTTPS from this host, on any port.
    std::optional<std::string> onlyForHost;

    bool operator==(const WKUserScript&) const = default;
};

} // namespace platform
