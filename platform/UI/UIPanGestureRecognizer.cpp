/*
 * Takes a touch once it has moved far enough from where it went down, then reports each further
 * phase to the action.
 */
#include "platform/UI/UIPanGestureRecognizer.hpp"

namespace platform {

UIPanGestureRecognizer::UIPanGestureRecognizer(std::function<void(UIPanGestureRecognizer&)> action)
    : action_(std::move(action)) {}

bool UIPanGestureRecognizer::recognizes(const UITouch& touch) {
    if (touch.phase == UITouch::Phase::began) {
        start_ = touch.screenLocation;
    }
    // The start stays where the touch went down, so the translation is already more than zero when
    // the gesture begins.
    translation_ = touch.screenLocation - start_;
    return touch.phase == UITouch::Phase::moved && isMovement(start_, touch.screenLocation);
}

void UIPanGestureRecognizer::follow(const UITouch& touch) {
    // A cancelled touch keeps the last translation.
    if (touch.phase != UITouch::Phase::cancelled) {
        translation_ = touch.screenLocation - start_;
    }
    // The touch that starts the gesture reports began and, if the recogniser is still under way,
    // changed straight after.
    if (touch.phase == UITouch::Phase::moved && !isUnderWay()) {
        step(State::began);
    }
    // The action may have switched the recogniser off.
    if (!isUnderWay()) {
        return;
    }
    if (touch.phase == UITouch::Phase::moved) {
        step(State::changed);
    } else {
        step(touch.phase == UITouch::Phase::ended ? State::ended : State::cancelled);
    }
}

void UIPanGestureRecognizer::step(State state) {
    report(state, [this] {
        if (action_) {
            action_(*this);
        }
    });
}

} // namespace platform
