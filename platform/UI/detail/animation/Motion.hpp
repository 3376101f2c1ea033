#pragma once

#include "platform/UI/UIView.hpp"
#include "platform/UI/detail/animation/Track.hpp"

#include <map>

namespace platform::animation {

class Transaction;

enum class Property { x, y, width, height, alpha, cornerRadius };

/// How one view's properties are on their way to the values that they already have.
class Motion {
public:
    explicit Motion(UIView& view) : view_(view) {}
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    static Motion& of(const UIView& view) { return *view.motion_; }

    // To be called for every assignment, also of an equal value.
    void willSet(Property property, double current, double next) { willSet(property, current, next, current != next); }
    void willSetFrame(const CGRect& current, const CGRect& next);

    /// What is on the screen now for a property that has the given value.
    double presented(Property property, double value) const;
    CGRect presentedFrame(const CGRect& frame) const;

    bool isMovedBy(const Transaction& transaction) const;

private:
    /// It holds for as long as its transaction lives.
    struct Movement {
        std::weak_ptr<Transaction> transaction;
        Track track;
    };

    void willSet(Property property, double current, double next, bool isChange);
    void move(Property property, double current, double next, Transaction& transaction);
    void claim(Property property, Transaction& transaction);

    UIView& view_;
    std::map<Property, Movement> movements_;
    /// The transactions that have set a property, whether or not they had to move it. The next to move it replaces
    /// them.
    std::map<Property, std::vector<std::weak_ptr<Transaction>>> claims_;
};

} // namespace platform::animation
