/*
 * Holds what recognizers share: switching off, telling a movement from a jitter of up to 8 units,
 * and reporting a state.
 */
#include "platform/UI/UIGestureRecognizer.hpp"

#include "platform/Runtime/ScopeExit.hpp"

#include <cmath>

namespace platform {

void UIGestureRecognizer::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (enabled) {
        return;
    }
    isWatching_ = false;
    // A gesture in progress gets a cancelled touch, so that it can finish.
    if (isUnderWay()) {
        follow({.phase = UITouch::Phase::cancelled});
    }
}

bool UIGestureRecognizer::isMovement(CGPoint from, CGPoint to) {
    constexpr CGFloat tolerance = 8;
    return std::hypot(to.x - from.x, to.y - from.y) > tolerance;
}

void UIGestureRecognizer::report(State state, FunctionRef<void()> action) {
    const auto keepAlive = strong(this);
    // Declared after keepAlive and so destroyed before it: the reset still finds the recognizer
    // alive if the action released it.
    const ScopeExit reset([this] {
        if (!isUnderWay()) {
            state_ = State::possible;
        }
    });
    state_ = state;
    action();
}

} // namespace platform
