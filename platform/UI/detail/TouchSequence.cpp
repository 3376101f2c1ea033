/*
 * Routes one touch to the view it began on, or to the gesture recogniser that takes it over. The
 * constructor gathers candidates from the view upwards. `handle` then asks them, and the first to
 * recognise the touch gets it while the view is sent a cancellation.
 */
#include "platform/UI/detail/TouchSequence.hpp"

#include "platform/UI/UIControl.hpp"

namespace platform::detail {
namespace {

using Phase = UITouch::Phase;

bool isLast(Phase phase) {
    return phase == Phase::ended || phase == Phase::cancelled;
}

bool isOnScreen(std::shared_ptr<UIView> view) {
    if (!view || !view->window()) {
        return false;
    }
    // A hidden view stops the walk before it reaches null, so null means that the whole chain is
    // visible.
    while (view && !view->isHidden()) {
        view = view->superview();
    }
    return view == nullptr;
}

} // namespace

TouchSequence::TouchSequence(std::shared_ptr<UIView> view) : view_(std::move(view)) {
    for (auto owner = view_; owner; owner = owner->superview()) {
        for (const auto& recognizer : owner->gestureRecognizers()) {
            // Judged before `control_` is set for this owner, so a control's own recognisers do
            // not yield to it.
            recognizer->isWatching_ = recognizer->isEnabled() && !(control_ && recognizer->yieldsToControls());
            candidates_.push_back(recognizer);
        }
        if (!control_) {
            control_ = std::dynamic_pointer_cast<UIControl>(owner);
        }
    }
}

void TouchSequence::handle(const UITouch& touch) {
    lastLocation_ = touch.screenLocation;
    if (auto taker = findTaker(touch)) {
        taker_ = std::move(taker);
        candidates_.clear();
        // This empties `view_`, so the `sendToView` below does nothing and the touch reaches the
        // taker alone.
        sendToView({Phase::cancelled, touch.screenLocation});
    }
    sendToView(touch);
    sendToTaker(touch);
}

void TouchSequence::cancel() {
    // Without candidates, none can take the touch during its own cancellation.
    candidates_.clear();
    handle({Phase::cancelled, lastLocation_});
}

std::shared_ptr<UIGestureRecognizer> TouchSequence::findTaker(const UITouch& touch) {
    for (const auto& candidate : candidates_) {
        if (candidate->isWatching_ && isOnScreen(candidate->view()) && candidate->recognizes(touch)) {
            return candidate;
        }
    }
    return nullptr;
}

void TouchSequence::sendToView(UITouch touch) {
    // Once moved out of the control, the view can no longer pass a last phase on to it, so the
    // control is told directly.
    if (view_ && control_ && !view_->isDescendantOf(*control_)) {
        std::exchange(control_, nullptr)->handleTouch({Phase::cancelled, touch.screenLocation});
    }
    if (!isOnScreen(view_)) {
        touch.phase = Phase::cancelled;
    }
    if (const auto view = isLast(touch.phase) ? std::exchange(view_, nullptr) : view_) {
        view->handleTouch(touch);
    }
}

void TouchSequence::sendToTaker(UITouch touch) {
    if (!taker_ || !taker_->isWatching_) {
        return;
    }
    if (!isOnScreen(taker_->view())) {
        touch.phase = Phase::cancelled;
    }
    const auto taker = isLast(touch.phase) ? std::exchange(taker_, nullptr) : taker_;
    taker->follow(touch);
}

} // namespace platform::detail
