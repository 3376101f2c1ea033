#pragma once

#include "platform/UI/detail/layout/Binding.hpp"
#include "platform/UI/detail/layout/Solver.hpp"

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

        auto operator<=>(const Member&) const = default;
    };

    explicit Component(Member first);

    void solveWidths();
    void addBinding(Binding& binding);
    void addIntrinsicExtent(const Member& member);
    Variable variableFor(const Quantity& quantity);
    void apply(const Solution& solution);

    std::vector<Member> members_;
    std::vector<Binding*> bindings_;
    std::map<Quantity, Variable> variables_;
    std::vector<LinearConstraint> constraints_;
    /// By position in `constraints_`; null for those that are the solver's own.
    std::vector<Binding*> sources_;
};

} // namespace platform::layout
