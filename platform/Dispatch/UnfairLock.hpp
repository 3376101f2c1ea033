#pragma once

#include "platform/Runtime/Export.hpp"

#include <atomic>
#include <mutex>
#include <thread>

namespace platform {

/// A lock that serves its waiters in no particular order. A thread that locks it twice stops the process.
class PLATFORM_EXPORT UnfairLock {
public:
    void lock();
    void unlock();

private:
    std::mutex mutex_;
    std::atomic<std::thread::id> holder_;
};

} // namespace platform
