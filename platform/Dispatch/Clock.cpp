/*
 * Keeps one process-wide clock behind a shared pointer, made on first use from the steady clock;
 * installing another replaces that pointer, so a reference from `current` should not be held
 * across an install.
 */
#include "platform/Dispatch/Clock.hpp"

#include "platform/Runtime/Immortal.hpp"

#include <chrono>

namespace platform {
namespace {

class MonotonicClock : public Clock {
public:
    TimeInterval now() const override {
        return std::chrono::duration<TimeInterval>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

std::shared_ptr<Clock>& installedClock() {
    static Immortal<std::shared_ptr<Clock>> clock(std::make_shared<MonotonicClock>());
    return *clock;
}

} // namespace

Clock& Clock::current() {
    return *installedClock();
}

void Clock::install(std::shared_ptr<Clock> clock) {
    installedClock() = std::move(clock);
}

} // namespace platform
