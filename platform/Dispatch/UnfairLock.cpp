#include "platform/Dispatch/UnfairLock.hpp"

#include "platform/Runtime/Diagnostics.hpp"

namespace platform {

// Relaxed order is enough: a thread only ever compares the holder with itself, and it sees its own stores.
void UnfairLock::lock() {
    if (holder_.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
        fatalError("An unfair lock was locked again by the thread that holds it");
    }
    mutex_.lock();
    holder_.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void UnfairLock::unlock() {
    holder_.store(std::thread::id(), std::memory_order_relaxed);
    mutex_.unlock();
}

} // namespace platform
