/*
 * Connects one constraint with the layout nodes that it concerns. Construction registers the
 * binding with the nodes and its holder, destruction takes it out again, and changes mark the
 * affected axes for solving. Where none of its views is constrained there is nothing to solve, so
 * `checkFixed` compares the frames as they are and logs a required constraint that they break.
 */
#include "platform/UI/detail/layout/Binding.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/detail/layout/Node.hpp"
#include "platform/UI/detail/layout/Term.hpp"

#include <cmath>

namespace platform::layout {
namespace {

bool holds(double value, NSLayoutConstraint::Relation relation, double constant) {
    // The tolerance is granted in each relation, so small rounding differences do not count as a
    // violation.
    switch (relation) {
    case NSLayoutConstraint::Relation::lessThanOrEqual:
        return value <= constant + tolerance;
    case NSLayoutConstraint::Relation::equal:
        return std::abs(value - constant) <= tolerance;
    case NSLayoutConstraint::Relation::greaterThanOrEqual:
        break;
    }
    return value >= constant - tolerance;
}

std::string comparison(double value, NSLayoutConstraint::Relation relation, double constant) {
    // The relation's number is the index of its name, so both must keep the same order.
    return NSStringFromCGFloat(value) + " " +
           std::string(NSLayoutConstraint::relationNames[static_cast<std::size_t>(relation)]) + " " +
           NSStringFromCGFloat(constant);
}

std::uint64_t nextSerial() {
    // Serials start at 1 and follow the order of construction. The count is not synchronised, so
    // bindings must not be made on several threads at once.
    static std::uint64_t count = 0;
    return ++count;
}

} // namespace

// Gives the axis, whether the position counts, and the share of the size to add: for x 10 and
// width 40, centerX is 10 + 0.5 * 40 = 30, trailing is 50 and width is just 40.
Binding::Meaning Binding::meaningOf(Attribute attribute) {
    switch (attribute) {
    case Attribute::leading:
        return {Axis::horizontal, true, 0};
    case Attribute::centerX:
        return {Axis::horizontal, true, 0.5};
    case Attribute::trailing:
        return {Axis::horizontal, true, 1};
    case Attribute::top:
        return {Axis::vertical, true, 0};
    case Attribute::centerY:
        return {Axis::vertical, true, 0.5};
    case Attribute::bottom:
        return {Axis::vertical, true, 1};
    case Attribute::width:
        return {Axis::horizontal, false, 1};
    case Attribute::height:
        break;
    }
    return {Axis::vertical, false, 1};
}

// The attributes are read from `constraint` before it is moved from, so their members must be
// declared ahead of `constraint_`.
Binding::Binding(std::shared_ptr<NSLayoutConstraint> constraint, Node& holder, Node& first, Node* second)
    : serial_(nextSerial()), firstAttribute_(static_cast<std::uint64_t>(constraint->first().attribute)),
      secondAttribute_(static_cast<std::uint64_t>(constraint->second().attribute)), constraint_(std::move(constraint)),
      holder_(holder), first_(first), second_(second) {
    allViews([this](Node& node, std::optional<Axis> axis) {
        node.addBinding(*this, axis);
        return true;
    });
    holder_.addHeldBinding(*this);
    invalidate();
}

Binding::~Binding() {
    // Without this constraint the others may lead to different frames, so the axes have to be
    // solved again.
    markViews();
    allViews([this](Node& node, std::optional<Axis> /*axis*/) {
        node.removeBinding(*this);
        return true;
    });
    holder_.removeBinding(*this);
}

bool Binding::hasTerm(const Quantity& quantity) const {
    bool has = false;
    forEachTerm([&](const Quantity& term, double /*coefficient*/) { has = has || term == quantity; });
    return has;
}

bool Binding::hasFiniteNumbers() const {
    return std::isfinite(constraint_->constant()) && std::isfinite(constraint_->multiplier());
}

void Binding::invalidate() {
    markViews();
    // A fixed binding has no constrained view to solve for, so the holder is asked for a check
    // instead.
    if (isFixed()) {
        holder_.setNeedsChecking();
    }
}

void Binding::markViews() {
    allViews([](Node& node, std::optional<Axis> axis) {
        if (axis) {
            node.setNeedsSolving(*axis);
        }
        return true;
    });
}

bool Binding::isFixed() const {
    return allViews([](const Node& node, std::optional<Axis> axis) { return !axis || !node.isConstrained(); });
}

void Binding::checkFixed() {
    // A constraint below the required priority may go unmet, so it is passed over without a
    // message.
    if (constraint_->priority() < UILayoutPriorityRequired || !isFixed()) {
        return;
    }
    if (!hasFiniteNumbers()) {
        reportIgnored("its numbers are not finite");
        return;
    }
    double value = 0;
    forEachTerm([&](const Quantity& quantity, double coefficient) {
        CGRect frame = quantity.node->view().frame();
        // The terms add up to one number that is held against the constant: 20 against 16 passes
        // as `greaterThanOrEqual`.
        value += coefficient * quantity.in(frame);
    });
    const auto relation = constraint_->relation();
    if (const double constant = constraint_->constant(); !holds(value, relation, constant)) {
        reportIgnored("its views keep their frames, by which it comes to " + comparison(value, relation, constant));
    }
}

void Binding::reportIgnored(std::string_view reason) {
    // Once one reason is logged, later calls stay silent whatever theirs is, so repeated checks do
    // not fill the log.
    if (isReported_ == 0) {
        isReported_ = 1;
        NSLog("Ignoring " + constraint_->description() + ": " + std::string(reason));
    }
}

void Binding::reportNeverHolds(double valueOfTerms) {
    reportIgnored("it comes to " + comparison(valueOfTerms, constraint_->relation(), constraint_->constant()) +
                  " whatever the frames");
}

} // namespace platform::layout
