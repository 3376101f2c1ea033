/*
 * Counts taps that follow one another closely. The count grows in recognizes, which answers true
 * at the end of the last tap needed; follow then clears it and reports the end.
 */
#include "platform/UI/UITapGestureRecognizer.hpp"

namespace platform {
namespace {

constexpr TimeInterval longestPauseBetweenTaps = 0.35;

} // namespace

UITapGestureRecognizer::UITapGestureRecognizer(std::function<void(UITapGestureRecognizer&)> action)
    : action_(std::move(action)) {}

bool UITapGestureRecognizer::recognizes(const UITouch& touch) {
    const TimeInterval now = Clock::current().now();
    if (touch.phase == UITouch::Phase::began) {
        // A touch that begins 0.3 seconds after the last tap ended continues the count; one after
        // 0.4 starts again.
        if (hasStrayed_ || now - lastTapTime_ > longestPauseBetweenTaps) {
            taps_ = 0;
        }
        start_ = touch.screenLocation;
        hasStrayed_ = false;
    }
    // Once set, this stays until the next touch begins, even if the finger returns.
    hasStrayed_ = hasStrayed_ || isMovement(start_, touch.screenLocation);
    if (touch.phase != UITouch::Phase::ended || hasStrayed_) {
        return false;
    }
    lastTapTime_ = now;
    return ++taps_ >= numberOfTapsRequired_;
}

void UITapGestureRecognizer::follow(const UITouch& /*touch*/) {
    taps_ = 0;
    report(State::ended, [this] {
        if (action_) {
            action_(*this);
        }
    });
}

} // namespace platform
