#pragma once

#include "platform/UI/NSLayoutConstraint.hpp"
#include "platform/UI/detail/layout/Node.hpp"
#include "platform/UI/detail/layout/Quantity.hpp"

#include <cstdint>
#include <optional>

namespace platform::layout {

/// What a constraint means for its views while it is active, and what keeps the constraint alive meanwhile. It is known
/// to its holder and to every view on the way from its two items to the holder, and ends before any of them leaves the
/// holder or is destroyed, so those ways stay as they were when it began. Its terms follow from them and from the
/// constraint's numbers, which it reads where they are, beside it inside the constraint: a pass over many constraints
/// then meets few cache lines for each.
class Binding {
public:
    /// `second` may be null; `holder` is the views' nearest common ancestor.
    Binding(std::shared_ptr<NSLayoutConstraint> constraint, Node& holder, Node& first, Node* second);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding();

    NSLayoutConstraint& constraint() const { return *constraint_; }
    const std::shared_ptr<NSLayoutConstraint>& owner() const { return constraint_; }
    Node& holder() const { return holder_; }

    /// Calls the function with each quantity and its coefficient, in the same order each time. Their sum stands in the
    /// constraint's relation to its constant.
    template <typename Function>
    void forEachTerm(Function&& function) const;
    bool hasTerm(const Quantity& quantity) const;

    /// The constant and the multiplier.
    bool hasFiniteNumbers() const;

    /// Greater for a constraint that was activated later.
    std::uint64_t serial() const { return serial_; }

    /// Has the views that it decides on solved again, or, when they all keep their frames, checked.
    void invalidate();

    /// Logs why the constraint is ignored, the first time only.
    void reportIgnored(std::string_view reason);
    /// For a required constraint whose terms come to the same however the views are laid out, and miss its constant.
    void reportNeverHolds(double valueOfTerms);

    /// Whether every view that it decides on keeps its frame, so that it holds or not as the frames stand.
    bool isFixed() const;
    /// Logs a required constraint that is fixed and does not hold.
    void checkFixed();

    /// Whether it is one of the component that has this stamp, and makes it so.
    bool stamp(std::uint64_t component) {
        const bool wasStamped = component_ == (component & stampMask);
        component_ = component & stampMask;
        return wasStamped;
    }

private:
    using Attribute = NSLayoutConstraint::Attribute;

    /// An attribute as the view's origin, if it counts, plus a share of its extent.
    struct Meaning {
        Axis axis;
        bool isPosition;
        double shareOfExtent;
    };
    static Meaning meaningOf(Attribute attribute);

    void markViews();

    /// Calls the function with each view on the way from the item to the holder, and the axis along which the binding
    /// decides on it, if any. The item's own view comes first.
    template <typename Function>
    void forEachViewOf(Node& node, Attribute attribute, Function&& function) const;
    /// The same for both items, as long as the function answers true.
    template <typename Function>
    bool allViews(Function&& function) const;

    /// Stamps grow by one a component: those of 56 bits run out after seven times ten to the sixteenth.
    static constexpr std::uint64_t stampMask = (std::uint64_t{1} << 56) - 1;

    Attribute firstAttribute() const { return static_cast<Attribute>(firstAttribute_); }
    Attribute secondAttribute() const { return static_cast<Attribute>(secondAttribute_); }

    // What gathering a component reads comes first, so that it meets as few cache lines as it can.
    std::uint64_t serial_;
    // One word, for there are as many bindings as constraints.
    std::uint64_t component_ : 56 = 0;
    std::uint64_t firstAttribute_ : 3;
    std::uint64_t secondAttribute_ : 3;
    std::uint64_t isReported_ : 1 = 0;
    std::shared_ptr<NSLayoutConstraint> constraint_;
    Node& holder_;
    Node& first_;
    Node* second_;
};

// A reach keeps its flags in the bits that a binding's alignment leaves free.
static_assert(alignof(Binding) >= 8);

template <typename Function>
void Binding::forEachViewOf(Node& node, Attribute attribute, Function&& function) const {
    const Meaning meaning = meaningOf(attribute);
    function(node, std::optional(meaning.axis));
    for (Node* step = &node; step != &holder_; step = step->parent()) {
        function(*step, meaning.isPosition ? std::optional(meaning.axis) : std::nullopt);
    }
}

template <typename Function>
bool Binding::allViews(Function&& function) const {
    bool holds = true;
    const auto visit = [&](Node& node, std::optional<Axis> axis) { holds = holds && function(node, axis); };
    forEachViewOf(first_, firstAttribute(), visit);
    if (second_ != nullptr) {
        forEachViewOf(*second_, secondAttribute(), visit);
    }
    return holds;
}

/// Positions are measured in the holder, so they include the origins of the views in between.
template <typename Function>
void Binding::forEachTerm(Function&& function) const {
    const auto termsOf = [&](Node& node, Attribute attribute, double factor) {
        const Meaning meaning = meaningOf(attribute);
        if (meaning.shareOfExtent != 0) {
            function(Quantity{&node, meaning.axis, Quantity::Kind::extent}, factor * meaning.shareOfExtent);
        }
        if (meaning.isPosition) {
            for (Node* step = &node; step != &holder_; step = step->parent()) {
                function(Quantity{step, meaning.axis, Quantity::Kind::origin}, factor);
            }
        }
    };
    termsOf(first_, firstAttribute(), 1);
    if (second_ != nullptr) {
        termsOf(*second_, secondAttribute(), -constraint_->multiplier());
    }
}

} // namespace platform::layout
