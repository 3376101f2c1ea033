#pragma once

#include "platform/Foundation/Value.hpp"

namespace platform {

enum class JSONFormat { compact, prettyPrinted };

/// Nothing when the text is malformed, not UTF-8 or nested too deeply. Any kind of value may stand at the top.
PLATFORM_EXPORT std::optional<Value> parseJSON(std::string_view text);

/// As `parseJSON`, but it also takes what a script's `JSON.stringify` writes: an escaped half of a surrogate pair that
/// stands alone, as in "abc\ud83d", which it reads as U+FFFD, since UTF-8 cannot carry it.
PLATFORM_EXPORT std::optional<Value> parseScriptJSON(std::string_view text);

/// Nothing when the value holds what JSON cannot carry: bytes, a date, an infinite number, text that is not UTF-8.
PLATFORM_EXPORT std::optional<std::string> writeJSON(const Value& value, JSONFormat format = JSONFormat::compact);

} // namespace platform
