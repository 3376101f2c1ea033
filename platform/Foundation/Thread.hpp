#pragma once

#include "platform/Runtime/Export.hpp"

#include <string>

namespace platform {

/// The calling thread.
class PLATFORM_EXPORT Thread {
public:
    Thread() = delete;

    /// Empty when the thread was given no name of its own, or is only lent to a queue.
    static std::string currentName();

    /// An address that no other running thread has.
    static const void* currentIdentity();
};

} // namespace platform
