#include "platform/Dispatch/detail/WorkerPool.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"

#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t workerLimit = 16;

/// Shorter waits are ordinary contention, which more threads would only make worse.
constexpr std::chrono::milliseconds stallThreshold(10);

constexpr std::chrono::seconds exitTimeout(5);

thread_local bool isWorker = false;

} // namespace

WorkerPool::WorkerPool() : process_(getpid()) {
    std::atexit([] { shared().finishBeforeExit(); });
}

WorkerPool& WorkerPool::shared() {
    static Immortal<WorkerPool> pool;
    return *pool;
}

bool WorkerPool::isWorkerThread() {
    return isWorker;
}

void WorkerPool::submit(Task job) {
    std::unique_lock hold(mutex_);
    if (hasExited_ && !isWorker) {
        hold.unlock();
        job();
        return;
    }
    jobs_.push_back(std::move(job));
    startWorkerIfNeeded();
    hold.unlock();
    jobAdded_.notify_one();
}

void WorkerPool::wait(Signal& signal, Awaited awaited) {
    if (!isWorker) {
        signal.wait();
        return;
    }
    if (signal.waitFor(stallThreshold)) {
        return;
    }
    const std::size_t onMain = awaited == Awaited::mainThread ? 1 : 0;
    std::unique_lock hold(mutex_);
    ++stalled_;
    stalledOnMain_ += onMain;
    startWorkerIfNeeded();
    workerPaused_.notify_all();
    hold.unlock();

    signal.wait();

    hold.lock();
    --stalled_;
    stalledOnMain_ -= onMain;
}

void WorkerPool::work() {
    isWorker = true;
    pthread_setname_np(pthread_self(), "dispatch-worker");
    std::unique_lock hold(mutex_);
    do {
        jobAdded_.wait(hold, [this] { return !jobs_.empty(); });
        Task job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        hold.unlock();
        std::exchange(job, nullptr)();
        hold.lock();
        --busy_;
        workerPaused_.notify_all();
    } while (availableWorkers() <= workerLimit);
    --workers_;
}

void WorkerPool::startWorkerIfNeeded() {
    if (jobs_.size() <= workers_ - busy_ || availableWorkers() >= workerLimit) {
        return;
    }
    try {
        std::thread([this] { work(); }).detach();
        ++workers_;
    } catch (const std::system_error& error) {
        // The job stays queued for the next worker that is free or can be started.
        NSLog(std::string("Unable to start a worker thread: ") + error.what());
    }
}

void WorkerPool::finishBeforeExit() {
    if (getpid() != process_) {
        return; // A forked child has no workers, and the jobs are its parent's.
    }
    // The run loop is over, so a job that waits for it will never finish. Nor will one that is itself calling exit.
    const std::size_t exiting = isWorker ? 1 : 0;
    std::unique_lock hold(mutex_);
    workerPaused_.wait_for(hold, exitTimeout, [&] { return jobs_.empty() && busy_ == stalledOnMain_ + exiting; });
    hasExited_ = true;
    isWorker = false;
}

} // namespace platform
