#pragma once

#include "platform/Foundation/URL.hpp"

#include <string_view>

namespace support {

/// The URL that a test writes out in full. Throws when the text is not a URL.
inline platform::URL url(std::string_view text) {
    return platform::URL::fromString(text).value();
}

} // namespace support
