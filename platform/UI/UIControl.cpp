/*
 * Turns the phases of a touch into state changes and actions. A touch that begins on an enabled
 * control is tracked until it ends, is cancelled or the control is disabled, and the outcome is
 * sent to the bindings whose event mask matches. Targets and plain handlers are both stored as
 * closures in one list, so they run in the order in which they were added.
 */
#include "platform/UI/UIControl.hpp"

#include "platform/Runtime/ClassBuilder.hpp"

namespace platform {
namespace {

std::shared_ptr<UIResponder> firstResponderAnswering(const Selector& action, UIResponder& start) {
    auto responder = strong(&start);
    // Begins with the control itself and ends with null when nobody up the chain answers.
    while (responder && !responder->respondsTo(action)) {
        responder = responder->nextResponder();
    }
    return responder;
}

} // namespace

UIControl::UIControl(CGRect frame) : UIView(frame) {}

UIControl::UIControl(const NSCoder& coder) : UIView(coder) {}

Class& UIControl::staticClass() {
    static Class& cls = ClassBuilder<UIControl, UIView>().initializer<NSCoder>("initWithCoder:").build();
    return cls;
}

void UIControl::addTarget(const std::shared_ptr<NSObject>& target, Selector action, UIControlEvents events) {
    // hasTarget tells a missing target from one that has died. After the target's death nothing is
    // sent, instead of the action wandering up the responder chain.
    auto perform = [hasTarget = target != nullptr, target = std::weak_ptr(target),
                    action = std::move(action)](UIControl& sender, const UIEvent& event) {
        if (const auto receiver = hasTarget ? target.lock() : firstResponderAnswering(action, sender)) {
            send<Action>(*receiver, action, sender, event);
        }
    };
    bindings_.push_back({events, std::move(perform)});
}

void UIControl::addAction(UIControlEvents events, std::function<void()> handler) {
    bindings_.push_back({events, [handler = std::move(handler)](UIControl&, const UIEvent&) { handler(); }});
}

void UIControl::sendActions(UIControlEvents events, const UIEvent& event) {
    // An action may add others, or release the control.
    const auto keepAlive = strong(this);
    // Runs over a copy, because adding to bindings_ during the loop would invalidate its
    // iterators. Bindings added meanwhile take part from the next send on.
    for (const auto& binding : std::vector(bindings_)) {
        if ((binding.events & events) != UIControlEvents{}) {
            binding.perform(*this, event);
        }
    }
}

UIControlState UIControl::state() const {
    return state_;
}

bool UIControl::isHighlighted() const {
    return contains(state_, UIControlState::highlighted);
}

void UIControl::setHighlighted(bool highlighted) {
    setStateFlag(UIControlState::highlighted, highlighted);
}

bool UIControl::isSelected() const {
    return contains(state_, UIControlState::selected);
}

void UIControl::setSelected(bool selected) {
    setStateFlag(UIControlState::selected, selected);
}

bool UIControl::isEnabled() const {
    return !contains(state_, UIControlState::disabled);
}

void UIControl::setEnabled(bool enabled) {
    setStateFlag(UIControlState::disabled, !enabled);
    // Disabling in mid-touch ends it as cancelled, with an event that has no touches. The
    // remaining phases are then ignored.
    if (!enabled && isTracking_) {
        endTracking(UIControlEvents::touchCancel, {});
    }
}

void UIControl::setStateFlag(UIControlState flag, bool isSet) {
    // Subclasses hear of real changes only; setting a flag to the value it has does nothing.
    if (contains(state_, flag) != isSet) {
        state_ = isSet ? state_ | flag : without(state_, flag);
        stateDidChange();
    }
}

void UIControl::handleTouch(const UITouch& touch) {
    if (touch.phase == UITouch::Phase::began) {
        // Decided once per touch, so a control that is enabled while the finger is down does not
        // join in halfway.
        isTracking_ = isEnabled();
    }
    if (!isTracking_) {
        return;
    }
    const UIEvent event{{touch}};
    const bool isInside = bounds().contains(touch.locationIn(this));
    switch (touch.phase) {
    case UITouch::Phase::began:
        setHighlighted(true);
        sendActions(UIControlEvents::touchDown, event);
        break;
    case UITouch::Phase::moved:
        // Leaving the bounds removes the highlight and coming back restores it; neither sends an
        // action.
        if (isInside != isHighlighted()) {
            setHighlighted(isInside);
        }
        break;
    case UITouch::Phase::ended:
        endTracking(isInside ? UIControlEvents::touchUpInside : UIControlEvents::touchUpOutside, event);
        break;
    case UITouch::Phase::cancelled:
        endTracking(UIControlEvents::touchCancel, event);
        break;
    }
}

void UIControl::endTracking(UIControlEvents outcome, const UIEvent& event) {
    // Cleared before the actions run. Otherwise an action that disables the control would end the
    // tracking again and send touchCancel as well.
    isTracking_ = false;
    setHighlighted(false);
    sendActions(outcome, event);
}

} // namespace platform
