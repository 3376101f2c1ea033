/*
 * Runs queued jobs on up to sixteen available threads, which are started on demand and detached.
 * The counters, the job list and the exit flag are all guarded by one mutex, which is released
 * while a job runs. A worker that blocks for long in wait is counted as stalled, which makes room
 * for a replacement. The same counters tell the exit and fork handlers when the pool is at rest.
 */
#include "platform/Dispatch/detail/WorkerPool.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/ScopeExit.hpp"

#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t workerLimit = 16;

/// Shorter waits are ordinary contention, which more threads would only make worse.
constexpr std::chrono::milliseconds stallThreshold(10);

constexpr std::chrono::seconds exitTimeout(5);
constexpr std::chrono::milliseconds forkTimeout(100);

thread_local bool isWorker = false;

/// A thread inherits the signal mask of the one that starts it. Faults stay open, for the host's crash handler.
auto blockHostSignals() {
    sigset_t blocked;
    sigfillset(&blocked);
    for (const int fault : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGTRAP}) {
        sigdelset(&blocked, fault);
    }
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    return ScopeExit([previous] { pthread_sigmask(SIG_SETMASK, &previous, nullptr); });
}

} // namespace

WorkerPool& WorkerPool::shared() {
    static Immortal<WorkerPool> pool;
    static std::once_flag registered;
    std::call_once(registered, [] {
        std::atexit([] { pool->finishBeforeExit(); });
        // The child's copy cannot be destroyed or used: its lock and its conditions belong to threads that are gone.
        pthread_atfork([] { pool->waitForRest(forkTimeout); }, nullptr, [] { std::construct_at(&*pool); });
    });
    return *pool;
}

bool WorkerPool::isWorkerThread() {
    return isWorker;
}

void WorkerPool::submit(Task job) {
    std::unique_lock hold(mutex_);
    // After the exit handler has run, threads outside the pool can no longer count on a worker
    // finishing their job, so they run it themselves, with the lock released because the job may
    // submit more.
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
    // Counting this worker as stalled has lowered availableWorkers, so a queued job may now get a
    // new thread even if the limit was reached.
    startWorkerIfNeeded();
    // The condition in waitForRest depends on stalledOnMain_, so it has to be checked again.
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
        // The exchange leaves the job in a temporary that dies with this statement. What the job
        // captured is thus destroyed without the lock, and before busy_ says that the worker is
        // done.
        std::exchange(job, nullptr)();
        hold.lock();
        --busy_;
        // A stalled worker that resumes can push the number over the limit: 16 available, one
        // stalls (15), a replacement starts (16), the first returns (17). The next worker to
        // finish a job then leaves.
        workerPaused_.notify_all();
    } while (availableWorkers() <= workerLimit);
    --workers_;
}

void WorkerPool::startWorkerIfNeeded() {
    // Busy includes stalled, so workers_ - busy_ is the number of idle threads. With 5 workers, 4
    // of them busy, one queued job needs no new thread but a second one does.
    if (jobs_.size() <= workers_ - busy_ || availableWorkers() >= workerLimit) {
        return;
    }
    try {
        // Set before the thread exists, so that it inherits the mask; the starter's own mask comes
        // back when the scope ends, even by an exception.
        const auto mask = blockHostSignals();
        std::thread([this] { work(); }).detach();
        // The caller holds the mutex, and work locks it first, so the new thread cannot see or
        // lower the count before this.
        ++workers_;
    } catch (const std::system_error& error) {
        // The job stays queued for the next worker that is free or can be started.
        NSLog(std::string("Unable to start a worker thread: ") + error.what());
    }
}

std::unique_lock<std::mutex> WorkerPool::waitForRest(std::chrono::milliseconds timeout) {
    const std::size_t caller = isWorker ? 1 : 0;
    std::unique_lock hold(mutex_);
    // A caller that is a worker is busy with its own job and must not wait for itself: with two
    // workers stalled on the main thread, it is at rest when busy_ is 3. After the timeout the
    // lock is returned all the same.
    workerPaused_.wait_for(hold, timeout, [&] { return jobs_.empty() && busy_ == stalledOnMain_ + caller; });
    return hold;
}

void WorkerPool::finishBeforeExit() {
    const auto hold = waitForRest(exitTimeout);
    hasExited_ = true;
    // A worker that called exit will not come back for jobs, so what it submits from here on must
    // run at once, as on other threads.
    isWorker = false;
}

} // namespace platform
