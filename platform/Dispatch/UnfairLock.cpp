#include "platform/Dispatch/UnfairLock.hpp"

#include "platform/Runtime/Diagnostics.hpp"

namespace platform {

namespace {

const void* currentThread() {
    thread_local const char marker = 0;
    return &marker;
}

} // namespace

// Relaxed order is enough: a thread only ever compares the holder with itself, and it sees its own stores.
void UnfairLock::lock() {
    if (holder_.load(std::memory_order_relaxed) == currentThread()) {
        fatalError("An unfair lock was locked again by the thread that holds it");
    }
    mutex_.lock();
    holder_.store(currentThread(), std::memory_order_relaxed);
}

void UnfairLock::unlock() {
    holder_.store(nullptr, std::memory_order_relaxed);
    mutex_.unlock();
}

} // namespace platform
