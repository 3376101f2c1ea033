#pragma once

#include "platform/Dispatch/Clock.hpp"

#include <optional>

namespace platform {

/// The main thread's event loop, which is GLib's default context. It runs the main queue and the timers.
class PLATFORM_EXPORT RunLoop {
public:
    RunLoop() = delete;

    static bool isMainThread();

    /// Waits up to `timeout` real seconds for work and runs it. False when none came. Main thread only; may be nested.
    static bool runOnce(TimeInterval timeout);

    /// When the earliest timer is due, by `Clock::current()`. Main thread only.
    static std::optional<TimeInterval> nextTimerDeadline();
};

} // namespace platform
