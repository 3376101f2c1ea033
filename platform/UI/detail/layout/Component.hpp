#pragma once

#include "platform/UI/detail/layout/Binding.hpp"
#include "platform/UI/detail/layout/Node.hpp"
#include "platform/UI/detail/layout/NodePool.hpp"
#include "platform/UI/detail/layout/Solver.hpp"

#include <array>
#include <cstdint>
#include <deque>

namespace platform::layout {

/// The views whose frames depend on each other, each along one axis, and the constraints between them. Views that
/// keep their frames connect nothing, and neither do the two axes unless a width is tied to a height.
class Component {
public:
    /// Solves the component that the view belongs to along the axis, and sets the frames.
    static void solveIfNeeded(Node& node, Axis axis);

private:
    // There are as many of these as views and terms in a component, so they are kept small, and in blocks that stay
    // where they are as the lists grow: a pass over a large one writes them all into fresh memory, and once only.

    /// A position or variable that there is none of.
    static constexpr std::uint32_t none = UINT32_MAX;

    struct Member {
        Node* node;
        Axis axis;
        /// By `Quantity::Kind`; a number that no constraint mentions has none.
        std::array<std::uint32_t, 2> variables{none, none};
    };

    /// A binding as it was gathered, with what the solver needs of it, so that adding it reads the binding no more.
    struct Gathered {
        Binding* binding;
        CGFloat constant;
        /// Where its terms begin in `terms_`.
        std::uint32_t firstTerm;
        std::uint32_t termCount;
        UILayoutPriority priority;
        NSLayoutConstraint::Relation relation;
        bool hasFiniteNumbers;
    };

    struct GatheredTerm {
        double coefficient;
        /// The position of the term's view in `members_`, or in `fixed_` for a view that keeps its frame.
        std::uint32_t position;
        Axis axis;
        Quantity::Kind kind;
        bool isFixed;
    };

    Component(Node& firstNode, Axis firstAxis);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component();

    /// Makes it one if it is none yet, and answers where it is in `members_`.
    std::size_t member(Node& node, Axis axis);
    void include(Binding& binding);
    void solveWidths();
    void addBinding(std::uint32_t gathered);
    void addIntrinsicExtent(std::size_t member);
    void addBound(Variable variable, NSLayoutConstraint::Relation relation, double value, UILayoutPriority priority);
    Variable variableFor(std::size_t member, Quantity::Kind kind);
    /// Makes the constraint at the position from what the component gathered, the same each time.
    LinearConstraint constraint(std::size_t position);
    void apply(const Solution& solution);

    /// Tells its members and bindings from those of other components.
    std::uint64_t stamp_;
    /// For the terms of the constraints.
    NodePool memory_;
    std::deque<Member> members_;
    /// Where a binding is in `bindings_`. Sorting these, not the bindings, keeps a large component's sort in the cache.
    struct Activation {
        std::uint64_t serial;
        std::size_t gathered;
    };

    /// In the order they were gathered.
    std::deque<Gathered> bindings_;
    /// In the order of the bindings' serials, once they are all gathered.
    std::vector<Activation> activations_;
    std::deque<GatheredTerm> terms_;
    /// The views of the terms that keep their frames, which are few.
    std::deque<Node*> fixed_;
    std::size_t variableCount_ = 0;
    /// What makes a constraint: a binding, or a bound on one variable. The solver asks for each constraint as it
    /// takes it, so a large component holds no more of them than this.
    struct Source {
        /// A binding's constant, less what the views that keep their frames add to its terms; or the bound.
        double constant;
        /// The position in `bindings_`, or none for a bound.
        std::uint32_t gathered;
        /// The bound's variable.
        std::uint32_t variable;
        UILayoutPriority priority;
        NSLayoutConstraint::Relation relation;
    };

    /// In the order of the constraints.
    std::vector<Source> sources_;
};

} // namespace platform::layout
