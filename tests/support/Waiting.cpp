#include "tests/support/Waiting.hpp"

#include "platform/Dispatch/RunLoop.hpp"

#include <chrono>

namespace support {

void drainMainQueue() {
    while (platform::RunLoop::runOnce(0)) {
    }
}

bool waitUntil(platform::FunctionRef<bool()> condition, platform::TimeInterval deadline) {
    // Another thread can make the condition true without waking the loop.
    constexpr platform::TimeInterval pollInterval = 0.002;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(deadline);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        platform::RunLoop::runOnce(pollInterval);
    }
    return true;
}

} // namespace support
