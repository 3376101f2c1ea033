#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/Runtime/FunctionRef.hpp"

namespace support {

/// Runs the main queue's work, and the work which that adds, until none is left.
void drainMainQueue();

/// Runs the run loop until the condition holds. False when it still does not after `deadline` real seconds.
[[nodiscard]] bool waitUntil(platform::FunctionRef<bool()> condition, platform::TimeInterval deadline = 30);

} // namespace support
