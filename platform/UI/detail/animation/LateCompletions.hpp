#pragma once

#include "platform/UI/Animation.hpp"

#include <deque>

namespace platform::animation {

/// The completions of replaced animations, which run later on the main queue, unfinished, in the order of replacement.
/// However many wait, they take one task of the main queue. Main thread only.
class LateCompletions {
public:
    static LateCompletions& shared();

    void add(AnimationCompletion completion);

    /// Runs those that wait now, also those that they add. Any completion of an animation that ends comes after them.
    void runAll();

private:
    std::deque<AnimationCompletion> waiting_;
    bool isScheduled_ = false;
};

} // namespace platform::animation
