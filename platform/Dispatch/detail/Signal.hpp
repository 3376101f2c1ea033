#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {

/// Lets one thread wait until another says so, once. The waiter may destroy it as soon as its wait is over.
class Signal {
public:
    void raise() {
        const std::scoped_lock hold(mutex_);
        isRaised_ = true;
        raised_.notify_one();
    }

    void wait() {
        std::unique_lock hold(mutex_);
        raised_.wait(hold, [this] { return isRaised_; });
    }

    /// False when the time ran out.
    bool waitFor(std::chrono::milliseconds timeout) {
        std::unique_lock hold(mutex_);
        return raised_.wait_for(hold, timeout, [this] { return isRaised_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable raised_;
    bool isRaised_ = false;
};

} // namespace platform
