#pragma once

#include "platform/UI/NSLayoutConstraint.hpp"
#include "platform/UI/detail/layout/InlineList.hpp"
#include "platform/UI/detail/layout/Quantity.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace platform::layout {

/// What a constraint means for its views while it is active. It is known to every view on the way from its two items
/// to its holder, and ends before any of them leaves the holder or is destroyed.
class Binding {
public:
    struct Term {
        Quantity quantity;
        double coefficient = 0;
    };

    /// `second` may be null; `holder` is the views' nearest common ancestor.
    Binding(NSLayoutConstraint& constraint, Node& holder, Node& first, Node* second);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding();

    NSLayoutConstraint& constraint() const { return constraint_; }
    Node& holder() const { return holder_; }

    /// Their sum stands in the constraint's relation to its constant.
    std::span<const Term> terms() const { return terms_.values(); }

    // The constraint's, kept here so that the solver finds all that it needs in one place.
    NSLayoutConstraint::Relation relation() const { return relation_; }
    CGFloat constant() const { return constant_; }
    UILayoutPriority priority() const { return priority_; }
    /// The constant and the multiplier.
    bool hasFiniteNumbers() const { return hasFiniteNumbers_; }

    /// Greater for a constraint that was activated later.
    std::uint64_t serial() const { return serial_; }

    /// Has the views that it decides on solved again, or, when they all keep their frames, checked.
    void invalidate();
    /// Takes the constraint's new constant and priority, and has the views solved again.
    void constraintDidChange();

    /// Logs why the constraint is ignored, the first time only.
    void reportIgnored(std::string_view reason);
    /// For a required constraint whose terms come to the same however the views are laid out, and miss its constant.
    void reportNeverHolds(double valueOfTerms);

    /// Whether every view that it decides on keeps its frame, so that it holds or not as the frames stand.
    bool isFixed() const;
    /// Logs a required constraint that is fixed and does not hold.
    void checkFixed();

    /// Whether it is one of the component that has this stamp, and makes it so.
    bool stamp(std::uint64_t component) { return std::exchange(component_, component) == component; }

private:
    /// A view that it is known to, and the axes along which it decides on the view's numbers.
    struct Known {
        Node* node;
        std::array<bool, 2> decides;
    };

    void addItem(Node& node, NSLayoutConstraint::Attribute attribute, double factor);
    void markViews();
    /// Makes it known to the view, and, with an axis, makes it decide on the view along that axis.
    void join(Node& node, std::optional<Axis> axis = std::nullopt);

    // What gathering a component reads comes first, so that it meets as few cache lines as it can.
    std::uint64_t serial_;
    std::uint64_t component_ = 0;
    CGFloat constant_ = 0;
    UILayoutPriority priority_ = 0;
    NSLayoutConstraint::Relation relation_;
    bool hasFiniteNumbers_ = false;
    bool isReported_ = false;
    /// Most constraints relate two siblings, or a view and its superview, and need no more room than this.
    InlineList<Term, 3> terms_;
    NSLayoutConstraint& constraint_;
    Node& holder_;
    /// What it decides on. That is more than its terms name: an edge tied to itself has none, and yet concerns its
    /// view.
    InlineList<Known, 2> known_;
};

} // namespace platform::layout
