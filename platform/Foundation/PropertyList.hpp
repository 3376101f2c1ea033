#pragma once

#include "platform/Foundation/Value.hpp"

namespace platform {

/// Reads the XML or the binary form. Nothing when it is malformed or nested too deeply.
PLATFORM_EXPORT std::optional<Value> parsePropertyList(std::span<const std::byte> bytes);

/// Writes the XML form. Nothing when the value holds a null or text that is not UTF-8.
PLATFORM_EXPORT std::optional<Data> writePropertyList(const Value& value);

} // namespace platform
