#pragma once

#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/Value.hpp"

#include <functional>

namespace platform {

inline constexpr const char* WKErrorDomain = "WKErrorDomain";

enum class WKErrorCode {
    /// The server could not be reached, its certificate was refused, or the transfer broke off.
    loadFailed = 1,
    /// The load was stopped, replaced by another, or cancelled by the navigation delegate.
    loadCancelled,
    /// The script threw, gave a result that cannot be carried, or lost its page before it ended.
    evaluationFailed,
};

inline NSError makeWKError(WKErrorCode code, const std::string& localizedDescription) {
    return {WKErrorDomain, static_cast<int>(code), localizedDescription};
}

/// Gets a script's result or an error. A script whose value is `undefined` gives neither.
using JavaScriptCompletion =
    std::function<void(const std::optional<Value>& result, const std::optional<NSError>& error)>;

} // namespace platform
