#pragma once

#include "platform/Runtime/Export.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Data = std::vector<std::byte>;

/// A view of the same bytes, which need not be UTF-8.
inline std::string_view asText(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

PLATFORM_EXPORT Data dataFromText(std::string_view text);

/// Nothing when the bytes are not UTF-8.
PLATFORM_EXPORT std::optional<std::string> textFromData(std::span<const std::byte> bytes);

PLATFORM_EXPORT bool isValidUTF8(std::string_view text);

} // namespace platform
