#pragma once

#include "platform/UI/UIView.hpp"
#include "platform/UI/detail/animation/Track.hpp"

#include <map>

namespace platform::animation {

class Transaction;

enum class Property { x, y, width, height, alpha, cornerRadius };

/// How one view's properties are on their way to the values that they already have. A view gets one when a
/// transaction first sets one of its properties, so that a view that is never animated keeps none and its assignments
/// meet no further memory.
class Motion {
public:
    explicit Motion(UIView& view) : view_(view) {}
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    // To be called for every assignment, also of an equal value.
    static void willSet(UIView& view, Property property, double current, double next);
    static void willSetFrame(UIView& view, const CGRect& current, const CGRect& next);

    /// What is on the screen now for a property of the view that has the given value.
    static double presented(const UIView& view, Property property, double value);
    static CGRect presentedFrame(const UIView& view, const CGRect& frame);

    static bool isMovedBy(const UIView& view, const Transaction& transaction);

private:
    /// It holds for as long as its transaction lives.
    struct Movement {
        std::weak_ptr<Transaction> transaction;
        Track track;
    };

    /// Null when no transaction is running and the view has none: an assignment then has nothing to move or stop.
    static Motion* forAssignment(UIView& view);

    void willSet(Property property, double current, double next, bool isChange);
    void move(Property property, double current, double next, Transaction& transaction);
    void claim(Property property, Transaction& transaction);
    double presented(Property property, double value) const;
    bool isMovedBy(const Transaction& transaction) const;

    UIView& view_;
    std::map<Property, Movement> movements_;
    /// The transactions that have set a property, whether or not they had to move it. The next to move it replaces
    /// them.
    std::map<Property, std::vector<std::weak_ptr<Transaction>>> claims_;
};

} // namespace platform::animation
