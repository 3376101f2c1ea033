/*
 * Runs a block of changes as an animation and keeps it going until its time is over. While `run`
 * executes the block, the transaction is current, and `Motion` attaches movements to it and lists
 * their views. The set of running transactions then owns it, and its movements expire once it is
 * released. It ends by its timer in `complete`, or sooner if a successor has left it nothing to
 * move.
 */
#include "platform/UI/detail/animation/Transaction.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/ScopeExit.hpp"
#include "platform/UI/detail/animation/LateCompletions.hpp"
#include "platform/UI/detail/animation/Motion.hpp"

#include <cmath>
#include <set>

namespace platform::animation {
namespace {

struct Animations {
    std::set<std::shared_ptr<Transaction>> running;
    Transaction* current = nullptr;
};

Animations& animations() {
    static Immortal<Animations> instance;
    return *instance;
}

/// Gives a variable a value until the end of the scope.
template <class T>
auto setForScope(T& variable, T value) {
    // Restores the previous value instead of clearing it, so after a nested animation the outer
    // one is current again.
    return ScopeExit([&variable, previous = std::exchange(variable, value)] { variable = previous; });
}

double nonNegative(double number) {
    return std::isfinite(number) && number > 0 ? number : 0;
}

Interval intervalOf(const UIViewAnimation& animation) {
    const TimeInterval begin = Clock::current().now() + nonNegative(animation.delay);
    return {begin, begin + nonNegative(animation.duration)};
}

} // namespace

Transaction::Transaction(Kind kind, const UIViewAnimation& animation, AnimationCompletion completion)
    : kind_(kind), options_(animation.options), wholeInterval_(intervalOf(animation)), currentInterval_(wholeInterval_),
      completion_(std::move(completion)) {}

void Transaction::run(Kind kind, const UIViewAnimation& animation, FunctionRef<void()> changes,
                      AnimationCompletion completion) {
    // Shared from the start, because `Motion` takes weak references to it during the block.
    const auto transaction = std::make_shared<Transaction>(kind, animation, std::move(completion));
    {
        const auto open = setForScope(animations().current, transaction.get());
        changes();
        if (contains(animation.options, UIViewAnimationOptions::layoutSubviews)) {
            // Still inside the scope, so the frames that layout assigns are animated too.
            transaction->layOutResizedViews();
        }
    }
    // Only now, when the block has taken over all that it takes, is it known which of them still move something.
    for (const auto& replaced : std::exchange(transaction->replaced_, {})) {
        if (const auto other = replaced.lock()) {
            other->settleReplacement();
        }
    }
    // The transaction owns the timer, so the timer captures a plain pointer: a shared one would
    // form a cycle.
    transaction->endTimer_ = Timer(nonNegative(animation.delay) + nonNegative(animation.duration),
                                   [self = transaction.get()] { self->complete(); });
    animations().running.insert(transaction);
}

void Transaction::runKeyframe(double relativeStartTime, double relativeDuration, FunctionRef<void()> changes) {
    Transaction* transaction = current();
    if (transaction == nullptr || transaction->kind_ != Kind::keyframes) {
        changes();
        return;
    }
    // With a whole interval from 10 to 14, a start of 0.5 and a duration of 0.25 give 12 to 13,
    // while a start of 0.75 and a duration of 0.5 stop at 14.
    const auto timeAt = [whole = transaction->wholeInterval_](double fraction) {
        return std::lerp(whole.begin, whole.end, std::min(fraction, 1.0));
    };
    const double start = nonNegative(relativeStartTime);
    const auto keyframe =
        setForScope(transaction->currentInterval_, {timeAt(start), timeAt(start + nonNegative(relativeDuration))});
    changes();
}

Transaction* Transaction::current() {
    return animations().current;
}

bool Transaction::isAnyMovingOnScreen() {
    return std::ranges::any_of(animations().running, [](const auto& transaction) {
        return transaction->movesAnyView([](const UIView& view) { return view.window() != nullptr; });
    });
}

Curve Transaction::curve() const {
    using enum UIViewAnimationOptions;
    if (kind_ == Kind::keyframes) {
        return contains(options_, calculationModeCubic) ? Curve::smooth : Curve::linear;
    }
    if (contains(options_, curveLinear)) {
        return Curve::linear;
    }
    if (contains(options_, curveEaseIn)) {
        return Curve::easeIn;
    }
    return contains(options_, curveEaseOut) ? Curve::easeOut : Curve::easeInOut;
}

void Transaction::addMovedView(UIView& view) {
    movedViews_.push_back(weak(&view));
}

void Transaction::didGetReplaced(Transaction& successor) {
    // However many properties it loses, it is registered once, with the first successor, so its
    // completion is settled once.
    if (!std::exchange(isReplaced_, true)) {
        successor.replaced_.push_back(weak_from_this());
    }
}

void Transaction::settleReplacement() {
    if (AnimationCompletion completion = std::exchange(completion_, {})) {
        LateCompletions::shared().add(std::move(completion));
    }
    // If it still moves something, it runs on until its timer fires, now without a completion.
    if (!movesAnyView([](const UIView&) { return true; })) {
        endTimer_ = {};
        animations().running.erase(shared_from_this());
    }
}

void Transaction::layOutResizedViews() {
    // A copy, because layout can set frames in the same transaction, and `addMovedView` then
    // changes the list.
    for (const auto& moved : std::vector(movedViews_)) {
        if (const auto view = moved.lock(); view && view->presentationFrame().size != view->frame().size) {
            view->layoutIfNeeded();
        }
    }
}

void Transaction::complete() {
    // Those that were replaced complete first.
    LateCompletions::shared().runAll();
    // Empty if a replacement has already handed it to `LateCompletions`.
    const AnimationCompletion completion = std::exchange(completion_, {});
    for (const auto& moved : movedViews_) {
        if (const auto view = moved.lock(); view && Motion::isMovedBy(*view, *this)) {
            view->setNeedsDisplay();
        }
    }
    // Holds the object past its removal from the set, as `isReplaced_` is read afterwards.
    const auto self = shared_from_this();
    animations().running.erase(self);
    if (completion) {
        completion(!isReplaced_);
    }
}

bool Transaction::movesAnyView(FunctionRef<bool(const UIView&)> counts) const {
    return std::ranges::any_of(movedViews_, [&](const auto& moved) {
        // A listed view may have lost its movement to another transaction, so being listed is not
        // enough.
        const auto view = moved.lock();
        return view && Motion::isMovedBy(*view, *this) && counts(*view);
    });
}

} // namespace platform::animation
