#pragma once

#include "platform/Runtime/Export.hpp"

namespace platform {

class PLATFORM_EXPORT ProcessInfo {
public:
    ProcessInfo() = delete;

    static int processIdentifier();
};

} // namespace platform
