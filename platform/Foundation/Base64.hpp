#pragma once

#include "platform/Foundation/Data.hpp"

namespace platform {

/// RFC 4648's standard alphabet, padded, in one line.
PLATFORM_EXPORT std::string base64EncodedString(std::span<const std::byte> bytes);

} // namespace platform
