#include "platform/UI/detail/layout/Binding.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/detail/layout/Node.hpp"
#include "platform/UI/detail/layout/Term.hpp"

#include <cmath>

namespace platform::layout {
namespace {

using Attribute = NSLayoutConstraint::Attribute;

/// An attribute as the view's origin, if it counts, plus a share of its extent.
struct Meaning {
    Axis axis;
    bool isPosition;
    double shareOfExtent;
};

Meaning meaningOf(Attribute attribute) {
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

bool holds(double value, NSLayoutConstraint::Relation relation, double constant) {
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
    return NSStringFromCGFloat(value) + " " +
           std::string(NSLayoutConstraint::relationNames[static_cast<std::size_t>(relation)]) + " " +
           NSStringFromCGFloat(constant);
}

std::uint64_t nextSerial() {
    static std::uint64_t count = 0;
    return ++count;
}

} // namespace

Binding::Binding(NSLayoutConstraint& constraint, Node& holder, Node& first, Node* second)
    : serial_(nextSerial()), relation_(constraint.relation()), constraint_(constraint), holder_(holder) {
    addItem(first, constraint.first().attribute, 1);
    if (second != nullptr) {
        addItem(*second, constraint.second().attribute, -constraint.multiplier());
    }
    constraintDidChange();
}

Binding::~Binding() {
    markViews();
    for (const Known& known : known_) {
        known.node->removeBinding(*this);
    }
}

void Binding::invalidate() {
    markViews();
    if (isFixed()) {
        holder_.setNeedsChecking();
    }
}

void Binding::markViews() {
    for (const auto& [node, decides] : known_) {
        for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
            if (decides[rawValue(axis)]) {
                node->setNeedsSolving(axis);
            }
        }
    }
}

bool Binding::isFixed() const {
    return std::ranges::none_of(known_, [](const Known& known) {
        return known.node->isConstrained() && (known.decides[0] || known.decides[1]);
    });
}

void Binding::checkFixed() {
    if (priority_ < UILayoutPriorityRequired || !isFixed()) {
        return;
    }
    if (!hasFiniteNumbers_) {
        reportIgnored("its numbers are not finite");
        return;
    }
    double value = 0;
    for (const auto& [quantity, coefficient] : terms_) {
        CGRect frame = quantity.node->view().frame();
        value += coefficient * quantity.in(frame);
    }
    if (!holds(value, relation_, constant_)) {
        reportIgnored("its views keep their frames, by which it comes to " + comparison(value, relation_, constant_));
    }
}

void Binding::constraintDidChange() {
    constant_ = constraint_.constant();
    priority_ = constraint_.priority();
    hasFiniteNumbers_ = std::isfinite(constant_) && std::isfinite(constraint_.multiplier());
    invalidate();
}

void Binding::reportIgnored(std::string_view reason) {
    if (!std::exchange(isReported_, true)) {
        NSLog("Ignoring " + constraint_.description() + ": " + std::string(reason));
    }
}

void Binding::reportNeverHolds(double valueOfTerms) {
    reportIgnored("it comes to " + comparison(valueOfTerms, relation_, constant_) + " whatever the frames");
}

/// Positions are measured in the holder, so they include the origins of the views in between.
void Binding::addItem(Node& node, Attribute attribute, double factor) {
    const Meaning meaning = meaningOf(attribute);
    join(node, meaning.axis);
    if (meaning.shareOfExtent != 0) {
        terms_.push_back({{&node, meaning.axis, Quantity::Kind::extent}, factor * meaning.shareOfExtent});
    }
    for (Node* step = &node; step != &holder_; step = step->parent()) {
        if (meaning.isPosition) {
            terms_.push_back({{step, meaning.axis, Quantity::Kind::origin}, factor});
            join(*step, meaning.axis);
        } else {
            join(*step);
        }
    }
}

void Binding::join(Node& node, std::optional<Axis> axis) {
    auto known = std::ranges::find(known_, &node, &Known::node);
    if (known == known_.end()) {
        known_.push_back({&node, {}});
        known = std::prev(known_.end());
    }
    if (axis) {
        known->decides[rawValue(*axis)] = true;
    }
    node.addBinding(*this, axis);
}

} // namespace platform::layout
