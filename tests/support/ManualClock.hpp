#pragma once

#include "platform/Dispatch/Clock.hpp"

namespace support {

/// A clock that stands still until the test advances it.
class ManualClock : public platform::Clock {
public:
    /// Makes a new one the process's clock.
    static ManualClock& install();

    platform::TimeInterval now() const override { return now_; }

    /// Moves on from timer to timer, running each at its own time, and all main-queue work in between.
    void advance(platform::TimeInterval interval);

private:
    platform::TimeInterval now_ = 0;
};

} // namespace support
