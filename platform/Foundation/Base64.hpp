#pragma once

#include "platform/Foundation/Data.hpp"

#include <optional>
#include <string_view>

namespace platform {

/// RFC 4648's standard alphabet, padded, in one line.
PLATFORM_EXPORT std::string base64EncodedString(std::span<const std::byte> bytes);

/// Reads that alphabet, padded, in groups of four that may have white space between them. Nothing for any other text.
PLATFORM_EXPORT std::optional<Data> base64DecodedData(std::string_view text);

} // namespace platform
