/*
 * Passes tasks from any thread to the main thread through a locked deque, which a GLib source
 * drains in batches. The source reports itself due while the deque has tasks. Tasks run with the
 * lock released, so they may submit more.
 */
#include "platform/Dispatch/detail/MainQueue.hpp"

#include "platform/Dispatch/detail/LoopSource.hpp"
#include "platform/Dispatch/detail/WorkerPool.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"

#include <chrono>
#include <exception>

namespace platform {
namespace {

/// A backlog gives way to input and drawing this often.
constexpr std::chrono::milliseconds timeSlice(5);

} // namespace

MainQueue::MainQueue() {
    attachWorkSource<&timeUntilDue, &runBatch>("main queue");
}

MainQueue& MainQueue::shared() {
    static Immortal<MainQueue> queue;
    return *queue;
}

void MainQueue::submit(Task task) {
    bool wasEmpty = false;
    {
        const auto tasks = tasks_.lock();
        wasEmpty = tasks->empty();
        tasks->push_back(std::move(task));
    }
    // Only the first task needs to wake the loop: while others remain, the source is due and the
    // poll does not sleep.
    if (wasEmpty) {
        g_main_context_wakeup(nullptr);
    }
}

void MainQueue::submitAndWait(FunctionRef<void()> block) {
    std::exception_ptr failure;
    Signal finished;
    // Capturing locals by reference works because this frame waits for the signal, which is raised
    // after any failure is stored.
    submit([&] {
        try {
            block();
        } catch (...) {
            failure = std::current_exception();
        }
        finished.raise();
    });
    WorkerPool::shared().wait(finished, WorkerPool::Awaited::mainThread);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

std::optional<TimeInterval> MainQueue::timeUntilDue() {
    return shared().tasks_.lock()->empty() ? std::nullopt : std::optional(0.0);
}

/// Tasks are taken one at a time, so that a loop nested in one of them carries on in order.
void MainQueue::runBatch() {
    const auto end = std::chrono::steady_clock::now() + timeSlice;
    // The count is fixed at the start: if three tasks wait and the first submits another, this
    // batch still runs at most three.
    for (auto count = shared().tasks_.lock()->size(); count > 0; --count) {
        const auto task = shared().takeNext();
        // A loop nested in an earlier task may have emptied the deque.
        if (!task) {
            return;
        }
        runGuarded(*task);
        // Checked after a task, so even a slow one does not keep the batch from making progress.
        if (std::chrono::steady_clock::now() >= end) {
            return;
        }
    }
}

std::optional<Task> MainQueue::takeNext() {
    const auto tasks = tasks_.lock();
    if (tasks->empty()) {
        return std::nullopt;
    }
    Task task = std::move(tasks->front());
    tasks->pop_front();
    return task;
}

} // namespace platform
