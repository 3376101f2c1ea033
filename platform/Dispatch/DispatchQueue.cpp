/*
 * Puts queue handles in front of a shared `State`, which decides when work may run and on which
 * thread. Work for the main queue goes to `MainQueue`; for other queues `WorkOrder` admits turns,
 * and the admitted ones go to `WorkerPool` or, for synchronous calls, run on the caller's thread.
 * Whoever finishes a turn leaves the order and starts what that admits, so a turn that is entered
 * must also be left. A thread-local pointer tracks the queue whose work is running.
 */
#include "platform/Dispatch/DispatchQueue.hpp"

#include "platform/Dispatch/RunLoop.hpp"
#include "platform/Dispatch/detail/MainQueue.hpp"
#include "platform/Dispatch/detail/WorkOrder.hpp"
#include "platform/Dispatch/detail/WorkerPool.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/ScopeExit.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <map>

namespace platform {

class DispatchQueue::State : public std::enable_shared_from_this<State> {
public:
    enum class Mode { serial, concurrent, main };

    State(std::string label, QualityOfService qos, Mode mode) : label(std::move(label)), qos(qos), mode_(mode) {}

    void async(Task task, DispatchFlags flags) {
        if (mode_ == Mode::main) {
            // The bare `this` relies on the `Immortal` in `main()` holding the main queue's state.
            MainQueue::shared().submit([this, task = std::move(task)] { runAsCurrent(task); });
        } else {
            start(order_.enqueue({.access = accessFor(flags), .task = std::move(task)}));
        }
    }

    void sync(FunctionRef<void()> block, DispatchFlags flags) {
        if (mode_ == Mode::main) {
            syncOnMainThread(block);
            return;
        }
        const auto access = accessFor(flags);
        // The quick path enters at once without queueing; otherwise the caller lines up behind
        // earlier work and sleeps until it is admitted.
        if (!order_.tryEnter(access)) {
            waitForTurn(access);
        }
        // The turn is given up even when the block throws. `runGuarded` keeps a second exception
        // from escaping while the first may still be unwinding the stack.
        const ScopeExit leave([&] {
            if (!order_.tryLeave(access)) {
                runGuarded([&] { handOver(access); });
            }
        });
        runAsCurrent(block);
    }

    static inline thread_local State* current = nullptr;

    const std::string label;
    const QualityOfService qos;
    Synchronized<std::map<const DispatchSpecificKey*, std::uint8_t>> specifics;

private:
    WorkOrder::Access accessFor(DispatchFlags flags) const {
        // Work on a serial queue is exclusive with or without the barrier flag; on a concurrent
        // queue only a barrier is.
        const bool isShared = mode_ == Mode::concurrent && flags != DispatchFlags::barrier;
        return isShared ? WorkOrder::Access::shared : WorkOrder::Access::exclusive;
    }

    void runAsCurrent(FunctionRef<void()> block) {
        // The outer queue is put back afterwards, so a `sync` on B inside work of A reports B
        // during the block and A again after it.
        const ScopeExit restore([outer = std::exchange(current, this)] { current = outer; });
        block();
    }

    void syncOnMainThread(FunctionRef<void()> block) {
        // The main thread would wait for itself if it submitted the block and then blocked, so it
        // runs it directly.
        if (RunLoop::isMainThread()) {
            runAsCurrent(block);
        } else {
            MainQueue::shared().submitAndWait([&] { runAsCurrent(block); });
        }
    }

    void waitForTurn(WorkOrder::Access access) {
        // The signal lives on this stack frame and the order holds its address, so this must not
        // return before the wait is over.
        Signal entered;
        start(order_.enqueue({.access = access, .waiter = &entered}));
        WorkerPool::shared().wait(entered, WorkerPool::Awaited::queue);
    }

    void handOver(WorkOrder::Access access) {
        // As with a mutex, whoever comes next may destroy the queue before this returns.
        const auto self = shared_from_this();
        start(order_.leave(access));
    }

    void start(WorkOrder::Admitted turns) {
        for (WorkOrder::Turn& turn : turns) {
            WorkerPool::shared().submit(
                [self = shared_from_this(), turn = std::move(turn)]() mutable { self->runFrom(std::move(turn)); });
        }
    }

    /// A worker stays with the queue while it has work, which spares a backlog one wake-up for each task.
    void runFrom(WorkOrder::Turn turn) {
        while (true) {
            runGuarded([&] { runAsCurrent(turn.task); });
            // Destroys what the task captured before the turn is given up, so the next exclusive
            // task does not overlap with those destructors.
            turn.task = nullptr;
            auto next = order_.leave(turn.access);
            if (next.empty()) {
                return;
            }
            // The worker keeps the first admitted turn and passes on the rest: if leaving a
            // barrier admits three shared turns, it runs one itself and submits two to the pool.
            turn = std::move(next.front());
            next.pop_front();
            start(std::move(next));
        }
    }

    const Mode mode_;
    WorkOrder order_;
};

DispatchQueue::DispatchQueue(std::string label, QualityOfService qos, Kind kind)
    : state_(std::make_shared<State>(std::move(label), qos,
                                     kind == Kind::serial ? State::Mode::serial : State::Mode::concurrent)) {}

DispatchQueue::DispatchQueue(std::shared_ptr<State> state) : state_(std::move(state)) {}

DispatchQueue DispatchQueue::main() {
    static Immortal<std::shared_ptr<State>> state(
        std::make_shared<State>("main", QualityOfService::userInteractive, State::Mode::main));
    return DispatchQueue(*state);
}

std::optional<DispatchQueue> DispatchQueue::current() {
    if (State::current != nullptr) {
        // The thread-local is a plain pointer; the handle made here shares ownership, so it may
        // outlive the running work.
        return DispatchQueue(State::current->shared_from_this());
    }
    return RunLoop::isMainThread() ? std::optional(main()) : std::nullopt;
}

const std::string& DispatchQueue::label() const {
    return state_->label;
}

QualityOfService DispatchQueue::qualityOfService() const {
    return state_->qos;
}

void DispatchQueue::async(Task task, DispatchFlags flags) const {
    // The task may destroy this handle before the call returns.
    const auto state = state_;
    state->async(std::move(task), flags);
}

void DispatchQueue::runSync(FunctionRef<void()> block, DispatchFlags flags) const {
    state_->sync(block, flags);
}

void DispatchQueue::setSpecific(const DispatchSpecificKey& key, std::uint8_t value) const {
    // The map stores the key's address, so a lookup must use the same key object, not a copy.
    state_->specifics.lock()->insert_or_assign(&key, value);
}

std::optional<std::uint8_t> DispatchQueue::getSpecific(const DispatchSpecificKey& key) const {
    const auto specifics = state_->specifics.lock();
    const auto entry = specifics->find(&key);
    return entry != specifics->end() ? std::optional(entry->second) : std::nullopt;
}

} // namespace platform
