#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Dispatch/detail/Signal.hpp"

#include <deque>

namespace platform {

/// The threads that all queues but the main one share. A thread starts when a job finds none free. Any thread.
///
/// An exiting process waits a few seconds at most for the jobs that are left. A job that is submitted later still, by
/// an exit handler or the destructor of a static, runs on the thread that submits it.
///
/// Workers may start before `main`, where a host believes itself alone. So they take none of its signals, and a fork
/// waits a moment for them to rest and gives the child a new pool.
class WorkerPool {
public:
    enum class Awaited { queue, mainThread };

    static WorkerPool& shared();

    static bool isWorkerThread();

    /// The job must not throw.
    void submit(Task job);

    /// Waits for the signal. A worker that waits for long gives its place to another, so that the work behind it, which
    /// may be just what it waits for, goes on.
    void wait(Signal& signal, Awaited awaited);

private:
    void work();
    void startWorkerIfNeeded();
    /// Until every job is done but the caller's own and those that wait for the main thread. Answers the pool's lock.
    std::unique_lock<std::mutex> waitForRest(std::chrono::milliseconds timeout);
    void finishBeforeExit();

    /// Those that are idle or busy, but not stalled in `wait`.
    std::size_t availableWorkers() const { return workers_ - stalled_; }

    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::condition_variable workerPaused_;
    std::deque<Task> jobs_;
    std::size_t workers_ = 0;
    std::size_t busy_ = 0;          ///< Workers that have a job, stalled or not.
    std::size_t stalled_ = 0;       ///< Busy workers that have given their place up.
    std::size_t stalledOnMain_ = 0; ///< Stalled workers that wait for the main thread.
    bool hasExited_ = false;
};

} // namespace platform
