/*
 * Queues completions and drains them in one task of the main queue, or earlier when `runAll` is
 * called directly.
 */
#include "platform/UI/detail/animation/LateCompletions.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Runtime/Immortal.hpp"

namespace platform::animation {

LateCompletions& LateCompletions::shared() {
    static Immortal<LateCompletions> completions;
    return *completions;
}

void LateCompletions::add(AnimationCompletion completion) {
    waiting_.push_back(std::move(completion));
    if (!std::exchange(isScheduled_, true)) {
        DispatchQueue::main().async([] { shared().runAll(); });
    }
}

void LateCompletions::runAll() {
    isScheduled_ = false;
    while (!waiting_.empty()) {
        // Taken off the queue before it runs, since the completion may add others or lead to
        // `runAll` again.
        const AnimationCompletion completion = std::move(waiting_.front());
        waiting_.pop_front();
        completion(false);
    }
}

} // namespace platform::animation
