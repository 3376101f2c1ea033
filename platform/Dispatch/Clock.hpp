#pragma once

#include "platform/Runtime/Export.hpp"

#include <memory>

namespace platform {

/// Seconds.
using TimeInterval = double;

/// The time that timers and animations follow. Main thread only.
class PLATFORM_EXPORT Clock {
public:
    virtual ~Clock() = default;

    /// Never goes back; the origin means nothing.
    virtual TimeInterval now() const = 0;

    /// The system's monotonic clock, unless another was installed.
    static Clock& current();

    /// Replaces the clock. Call it before any timer is made.
    static void install(std::shared_ptr<Clock> clock);
};

} // namespace platform
