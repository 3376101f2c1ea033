#pragma once

#include "platform/Dispatch/Clock.hpp"

#include <functional>
#include <memory>

namespace platform {

/// Runs an action once, from the run loop, when `Clock::current()` has advanced by the delay. Destroying the timer
/// cancels it, and the action may do so. Timers that are due together run in the order made. Main thread only.
class PLATFORM_EXPORT Timer {
public:
    Timer() = default;
    Timer(TimeInterval delay, std::function<void()> action);

private:
    struct PLATFORM_HIDDEN Entry;
    std::shared_ptr<Entry> entry_;
};

} // namespace platform
