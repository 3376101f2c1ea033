#pragma once

#include "platform/Dispatch/Timer.hpp"
#include "platform/UI/UIView.hpp"
#include "platform/UI/detail/animation/Track.hpp"

namespace platform::animation {

/// One call of `UIView::animate` or `UIView::animateKeyframes`, from its block of changes until its time is over.
class Transaction : public std::enable_shared_from_this<Transaction> {
public:
    enum class Kind { plain, keyframes };

    Transaction(Kind kind, const UIViewAnimation& animation, AnimationCompletion completion);

    static void run(Kind kind, const UIViewAnimation& animation, FunctionRef<void()> changes,
                    AnimationCompletion completion);
    static void runKeyframe(double relativeStartTime, double relativeDuration, FunctionRef<void()> changes);

    /// The one whose block is running; null outside of any.
    static Transaction* current();
    static bool isAnyMovingOnScreen();

    Kind kind() const { return kind_; }
    Curve curve() const;
    /// When the changes that are made now take place.
    Interval interval() const { return currentInterval_; }

    void addMovedView(UIView& view);

    /// The successor has taken over one of its properties: it completes later, unfinished, and what it still moves
    /// moves on. Whether anything does is known when the successor's block ends.
    void didGetReplaced(Transaction& successor);

private:
    void settleReplacement();
    void layOutResizedViews();
    void complete();
    bool movesAnyView(FunctionRef<bool(const UIView&)> counts) const;

    Kind kind_;
    UIViewAnimationOptions options_;
    Interval wholeInterval_;
    Interval currentInterval_;
    AnimationCompletion completion_;
    std::vector<std::weak_ptr<UIView>> movedViews_;
    bool isReplaced_ = false;
    /// Those that this one's block has replaced, until the block ends.
    std::vector<std::weak_ptr<Transaction>> replaced_;
    Timer endTimer_;
};

} // namespace platform::animation
