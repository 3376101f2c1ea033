#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <deque>

namespace platform {

/// The tasks that wait for the main thread, and the source that runs them. Any thread.
class MainQueue {
public:
    MainQueue();

    static MainQueue& shared();

    /// An exception that leaves the task is logged.
    void submit(Task task);

    /// Returns when the main thread has run the block, and throws what that threw. Never call it on the main thread.
    void submitAndWait(FunctionRef<void()> block);

private:
    static std::optional<TimeInterval> timeUntilDue();
    static void runBatch();
    std::optional<Task> takeNext();

    Synchronized<std::deque<Task>> tasks_;
};

} // namespace platform
