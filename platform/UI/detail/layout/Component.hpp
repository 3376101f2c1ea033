#pragma once

#include "platform/UI/detail/layout/Binding.hpp"
#include "platform/UI/detail/layout/Node.hpp"
#include "platform/UI/detail/layout/NodePool.hpp"
#include "platform/UI/detail/layout/Solver.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace platform::layout {

/// The views whose frames depend on each other, each along one axis, and the constraints between them. Views that
/// keep their frames connect nothing, and neither do the two axes unless a width is tied to a height.
class Component {
public:
    /// Solves the component that the view belongs to along the axis, and sets the frames.
    static void solveIfNeeded(Node& node, Axis axis);

private:
    struct Member {
        Node* node;
        Axis axis;
        /// What the node's membership was before; a component that another one's gathering leads to may share views
        /// with it.
        Node::Membership previous;
        /// By `Quantity::Kind`; a number that no constraint mentions has none.
        std::array<std::optional<Variable>, 2> variables{};
    };

    Component(Node& firstNode, Axis firstAxis);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component();

    /// Makes it one if it is none yet.
    Member& member(Node& node, Axis axis);
    void include(Binding& binding);
    void solveWidths();
    void addBinding(Binding& binding);
    void addIntrinsicExtent(const Member& member);
    Variable variableFor(const Quantity& quantity);
    void apply(const Solution& solution);

    /// Tells its members and bindings from those of other components.
    std::uint64_t stamp_;
    /// For the terms of the constraints.
    NodePool memory_;
    std::vector<Member> members_;
    /// With their serials, so that ordering them reads no binding.
    std::vector<std::pair<std::uint64_t, Binding*>> bindings_;
    std::size_t variableCount_ = 0;
    std::vector<LinearConstraint> constraints_;
    /// By position in `constraints_`; null for those that are the solver's own.
    std::vector<Binding*> sources_;
};

} // namespace platform::layout
