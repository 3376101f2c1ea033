/*
 * Turns assignments to a view's properties into movements of the transaction whose block is
 * running. Assignments pass through `willSet` with the old and the new value, and `presented`
 * gives the value in between. A movement refers weakly to its transaction, so it stops counting
 * when the transaction is freed, and the assigned value shows.
 */
#include "platform/UI/detail/animation/Motion.hpp"

#include "platform/UI/detail/animation/Transaction.hpp"

namespace platform::animation {

Motion* Motion::forAssignment(UIView& view) {
    if (view.motion_ == nullptr && Transaction::current() != nullptr) {
        view.motion_ = std::make_unique<Motion>(view);
    }
    return view.motion_.get();
}

void Motion::willSet(UIView& view, Property property, double current, double next) {
    if (Motion* motion = forAssignment(view)) {
        motion->willSet(property, current, next, current != next);
    }
}

void Motion::willSetFrame(UIView& view, const CGRect& current, const CGRect& next) {
    if (Motion* motion = forAssignment(view)) {
        // An origin or a size moves as a pair: from (0, 10) to (5, 10), y too gets a step to 10,
        // so it leaves an older transaction together with x.
        motion->willSet(Property::x, current.origin.x, next.origin.x, current.origin != next.origin);
        motion->willSet(Property::y, current.origin.y, next.origin.y, current.origin != next.origin);
        motion->willSet(Property::width, current.size.width, next.size.width, current.size != next.size);
        motion->willSet(Property::height, current.size.height, next.size.height, current.size != next.size);
    }
}

double Motion::presented(const UIView& view, Property property, double value) {
    return view.motion_ != nullptr ? view.motion_->presented(property, value) : value;
}

CGRect Motion::presentedFrame(const UIView& view, const CGRect& frame) {
    return {presented(view, Property::x, frame.origin.x), presented(view, Property::y, frame.origin.y),
            presented(view, Property::width, frame.size.width), presented(view, Property::height, frame.size.height)};
}

bool Motion::isMovedBy(const UIView& view, const Transaction& transaction) {
    return view.motion_ != nullptr && view.motion_->isMovedBy(transaction);
}

void Motion::willSet(Property property, double current, double next, bool isChange) {
    if (Transaction* transaction = Transaction::current()) {
        // An equal value needs no movement in a plain animation, but in keyframes it is a step
        // that holds the value for its interval.
        if (isChange || transaction->kind() == Transaction::Kind::keyframes) {
            move(property, current, next, *transaction);
        }
        // This has to follow `move`, which empties the claims and would drop this one.
        claim(property, *transaction);
    } else if (isChange) {
        // Outside a block a changed value shows at once, while an equal one leaves the movement
        // running.
        movements_.erase(property);
    }
}

void Motion::move(Property property, double current, double next, Transaction& transaction) {
    auto movement = movements_.find(property);
    if (movement == movements_.end() || movement->second.transaction.lock().get() != &transaction) {
        for (const auto& claim : std::exchange(claims_[property], {})) {
            if (const auto other = claim.lock(); other && other.get() != &transaction) {
                other->didGetReplaced(transaction);
            }
        }
        // Asked before the movement is stored, since afterwards the answer would be true and the
        // view would not be listed.
        if (!isMovedBy(transaction)) {
            transaction.addMovedView(view_);
            view_.setNeedsDisplay();
        }
        // Starts from what is shown now: if an older movement from 0 to 100 has reached 40, the
        // new track begins at 40, not at 100.
        Movement started{transaction.weak_from_this(), Track(presented(property, current), transaction.curve())};
        movement = movements_.insert_or_assign(property, std::move(started)).first;
    }
    movement->second.track.addStep(transaction.interval(), next);
}

void Motion::claim(Property property, Transaction& transaction) {
    auto& claims = claims_[property];
    // Keeps one claim per living transaction, however often it sets the property.
    std::erase_if(claims, [&](const auto& claim) { return claim.expired() || claim.lock().get() == &transaction; });
    claims.push_back(transaction.weak_from_this());
}

double Motion::presented(Property property, double value) const {
    const auto movement = movements_.find(property);
    if (movement == movements_.end() || movement->second.transaction.expired()) {
        return value;
    }
    return movement->second.track.valueAt(Clock::current().now());
}

bool Motion::isMovedBy(const Transaction& transaction) const {
    return std::ranges::any_of(
        movements_, [&](const auto& entry) { return entry.second.transaction.lock().get() == &transaction; });
}

} // namespace platform::animation
