#pragma once

#include "platform/Runtime/Export.hpp"

#include <string>

namespace platform {

struct PLATFORM_EXPORT Locale {
    /// Such as "en_US".
    std::string identifier;

    /// From the environment; "en_US" when that names no language.
    static Locale current();
};

} // namespace platform
