#pragma once

#include "platform/Runtime/FunctionRef.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "platform/UI/UITouch.hpp"

#include <functional>

namespace platform {

namespace detail {
class TouchSequence;
}

/// Watches the touches of a view and its subviews. When one begins, the touch is cancelled for the view under it and
/// for the other recognisers. Main thread only.
class PLATFORM_EXPORT UIGestureRecognizer : public NSObject {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };

    State state() const { return state_; }
    std::shared_ptr<UIView> view() const { return view_.lock(); }

    bool isEnabled() const { return isEnabled_; }
    /// Switching it off cancels a gesture that is under way.
    void setEnabled(bool enabled);

protected:
    /// Whether a touch that has moved from one point to the other no longer counts as resting.
    static bool isMovement(CGPoint from, CGPoint to);

    /// Sees each phase of a touch that no recogniser has taken yet, and takes it by answering true.
    virtual bool recognizes(const UITouch& touch) = 0;
    /// Gets the phase at which it took the touch, and all that follow.
    virtual void follow(const UITouch& touch) = 0;
    /// Whether a control among the view's subviews keeps its touches from this recogniser.
    virtual bool yieldsToControls() const { return false; }

    bool isUnderWay() const { return state_ == State::began || state_ == State::changed; }
    /// Enters the state and calls the action. A state that ends the gesture lasts only for that call.
    void report(State state, FunctionRef<void()> action);

private:
    friend class UIView;
    friend class detail::TouchSequence;

    std::weak_ptr<UIView> view_;
    State state_ = State::possible;
    bool isEnabled_ = true;
    /// False once it was switched off during the current touch.
    bool isWatching_ = false;
};

} // namespace platform
