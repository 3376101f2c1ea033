#pragma once

#include "platform/Foundation/NSError.hpp"

#include <string_view>
#include <system_error>

namespace platform {

inline constexpr std::string_view NSPOSIXErrorDomain = "NSPOSIXErrorDomain";

/// The error for a value of `errno`, with the system's text for it.
inline NSError posixError(int number) {
    return {std::string(NSPOSIXErrorDomain), number, std::generic_category().message(number)};
}

} // namespace platform
