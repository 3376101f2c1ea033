#include "tests/support/ManualClock.hpp"

#include "platform/Dispatch/RunLoop.hpp"
#include "tests/support/Waiting.hpp"

#include <algorithm>

namespace support {

ManualClock& ManualClock::install() {
    const auto clock = std::make_shared<ManualClock>();
    Clock::install(clock);
    return *clock;
}

void ManualClock::advance(platform::TimeInterval interval) {
    // Steps of 0.7 and 0.1 reach a timer of 0.8, although their sum falls short of it.
    constexpr platform::TimeInterval rounding = 1e-9;
    const platform::TimeInterval target = now_ + interval;
    while (true) {
        drainMainQueue();
        const auto deadline = platform::RunLoop::nextTimerDeadline();
        if (!deadline || *deadline > target + rounding) {
            break;
        }
        now_ = std::max(now_, *deadline);
    }
    now_ = std::max(now_, target);
}

} // namespace support
