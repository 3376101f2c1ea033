/*
 * Adds suspension, cancelling and a concurrency limit on top of a dispatch queue. Operations wait
 * in a deque, and what goes to the target is only a request to start one, which picks the front
 * operation when it runs. Changes that may allow more starts go through `State::update`, which
 * alters the fields under the lock and submits the starts after releasing it. A finished operation
 * goes through it too, and so makes room for the next.
 */
#include "platform/Dispatch/NSOperationQueue.hpp"

#include "platform/Dispatch/RunLoop.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <deque>
#include <limits>

namespace platform {

/// Operations that were added run even when their queue object is gone, so this outlives it.
class NSOperationQueue::State : public std::enable_shared_from_this<State> {
public:
    // Scheduled operations are still in `waiting`, so `scheduled` is a count of pending starts and
    // not of extra operations.
    struct Fields {
        std::deque<Task> waiting;
        /// Starts that were handed to the target. Each takes its operation only when it runs, so that until then the
        /// operation can be held back or dropped.
        std::size_t scheduled = 0;
        std::size_t running = 0;
        std::size_t limit = std::numeric_limits<std::size_t>::max();
        bool isSuspended = false;
        QualityOfService qos = QualityOfService::default_;
        std::string name;
    };

    explicit State(DispatchQueue target) : target(std::move(target)) {}

    /// Changes the fields, then starts all that may start.
    void update(FunctionRef<void(Fields&)> change) {
        // An operation may destroy the queue object before this returns.
        const auto self = shared_from_this();
        // The lock is already released here, so submitting to the target never happens under it.
        for (auto count = changeAndSchedule(change); count > 0; --count) {
            target.async([self] { self->runNext(); });
        }
    }

    static inline thread_local const State* current = nullptr;

    const DispatchQueue target;
    Synchronized<Fields> fields;

private:
    std::size_t changeAndSchedule(FunctionRef<void(Fields&)> change) {
        const auto queue = fields.lock();
        change(*queue);
        const std::size_t before = queue->scheduled;
        // With a limit of 2 and three operations waiting, two starts are scheduled and the third
        // waits until `running` drops. Starts still pending from before a suspension stay counted,
        // so resuming does not schedule them twice.
        while (!queue->isSuspended && queue->scheduled < queue->waiting.size() &&
               queue->scheduled + queue->running < queue->limit) {
            ++queue->scheduled;
        }
        return queue->scheduled - before;
    }

    std::optional<Task> takeNext() {
        const auto queue = fields.lock();
        --queue->scheduled;
        // Things may have changed since the start was scheduled: the queue was suspended, its
        // operations cancelled or its limit lowered. The start then lapses, and a later `update`
        // schedules a new one if there is still work.
        if (queue->isSuspended || queue->waiting.empty() || queue->running >= queue->limit) {
            return std::nullopt;
        }
        // One count falls as the other rises under a single lock, so their sum, which the limit is
        // checked against, stays the same.
        ++queue->running;
        Task operation = std::move(queue->waiting.front());
        queue->waiting.pop_front();
        return operation;
    }

    void runNext() {
        auto operation = takeNext();
        if (!operation) {
            return;
        }
        const State* outer = std::exchange(current, this);
        runGuarded(*operation);
        current = outer;
        // What the operation captured is destroyed while it still counts as running, before a
        // successor can take its place.
        operation.reset();
        update([](Fields& queue) { --queue.running; });
    }
};

NSOperationQueue::NSOperationQueue()
    : state_(std::make_shared<State>(
          DispatchQueue("operations", QualityOfService::default_, DispatchQueue::Kind::concurrent))) {}

NSOperationQueue::~NSOperationQueue() = default;

const std::shared_ptr<NSOperationQueue>& NSOperationQueue::main() {
    static Immortal<std::shared_ptr<NSOperationQueue>> queue([] {
        auto made = make<NSOperationQueue>();
        // Replaces the state from the constructor before the object is handed out, so no operation
        // can be in the old one.
        made->state_ = std::make_shared<State>(DispatchQueue::main());
        return made;
    }());
    return *queue;
}

bool NSOperationQueue::isCurrent() const {
    // Work that reaches the main thread by other means counts as well, so the main queue asks
    // about the thread and not about `State::current`.
    return state_->target == DispatchQueue::main() ? RunLoop::isMainThread() : State::current == state_.get();
}

void NSOperationQueue::addOperation(Task operation) {
    state_->update([&](State::Fields& queue) { queue.waiting.push_back(std::move(operation)); });
}

void NSOperationQueue::cancelAllOperations() {
    // They are destroyed after the lock is released: what they hold may use this queue.
    std::deque<Task> dropped;
    // No `update` is needed, as an empty deque allows no new start; those already scheduled find
    // nothing and lapse.
    state_->fields.lock()->waiting.swap(dropped);
}

std::size_t NSOperationQueue::operationCount() const {
    const auto queue = state_->fields.lock();
    // Adding `scheduled` would count those operations twice.
    return queue->waiting.size() + queue->running;
}

bool NSOperationQueue::isSuspended() const {
    return state_->fields.lock()->isSuspended;
}

void NSOperationQueue::setSuspended(bool suspended) {
    state_->update([&](State::Fields& queue) { queue.isSuspended = suspended; });
}

void NSOperationQueue::setMaxConcurrentOperationCount(std::size_t count) {
    // Lowering the limit leaves running operations alone, and 0 holds back new ones until it is
    // raised.
    state_->update([&](State::Fields& queue) { queue.limit = count; });
}

QualityOfService NSOperationQueue::qualityOfService() const {
    return state_->fields.lock()->qos;
}

void NSOperationQueue::setQualityOfService(QualityOfService qos) {
    state_->fields.lock()->qos = qos;
}

std::string NSOperationQueue::name() const {
    return state_->fields.lock()->name;
}

void NSOperationQueue::setName(std::string name) {
    state_->fields.lock()->name = std::move(name);
}

} // namespace platform
