#pragma once

#include <optional>
#include <string>

namespace platform {

enum class WKUserScriptInjectionTime { atDocumentStart, atDocumentEnd };

/// A script that a web view puts into its documents: which ones, and in which world, the fields say.
struct WKUserScript {
    std::string source;
    WKUserScriptInjectionTime injectionTime = WKUserScriptInjectionTime::atDocumentStart;
    bool isForMainFrameOnly = false;
    /// When set, the script runs only in documents of this origin, written as `location.origin` writes it. A script in
    /// the page's world then runs as a block.
    std::optional<std::string> onlyForOrigin;
    /// When set, the script runs in the first document that it is let into after it was added, and then in no other
    /// document of any web view of its controller, which drops it. It runs apart from the page's scripts, which can
    /// neither reach what it defines nor make it run again.
    bool isForFirstDocumentOnly = false;

    bool operator==(const WKUserScript&) const = default;
};

} // namespace platform
