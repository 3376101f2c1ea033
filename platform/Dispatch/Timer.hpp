#pragma once

#include "platform/Dispatch/Clock.hpp"

#include <functional>
#include <memory>

namespace platform {

/// Runs an action once, from the run loop, when `Clock::current()` has advanced by the delay. Destroying the timer
/// cancels it, and the action may do so. Timers of one priority that are due together run in the order made. Main
/// thread only.
class PLATFORM_EXPORT Timer {
public:
    enum class Priority {
        /// Takes turns with the main queue and the drawing.
        ordinary,
        /// Comes before all else in the loop, input too, so that no flood of work can hold it back.
        urgent,
    };

    Timer() = default;
    Timer(TimeInterval delay, std::function<void()> action, Priority priority = Priority::ordinary);

private:
    struct PLATFORM_HIDDEN Entry;
    std::shared_ptr<Entry> entry_;
};

} // namespace platform
