/*
 * Gathers the views and constraints that depend on each other into one linear system, solves it
 * and writes the result into the views' frames. The constructor follows bindings from view to view
 * until no new view turns up, and sorts the bindings by activation. Widths that heights may rest
 * on are solved next, by components of their own. Then bindings and intrinsic extents become
 * sources, and variables are numbered as they are first needed. The solver pulls constraints by
 * their position in that list, and apply() maps its values back to the members.
 */
#include "platform/UI/detail/layout/Component.hpp"

#include "platform/UI/detail/layout/Node.hpp"
#include "platform/UI/detail/layout/RadixSort.hpp"

#include <cmath>
#include <ranges>

namespace platform::layout {
namespace {

using Relation = NSLayoutConstraint::Relation;

/// An extent stays above zero unless required constraints say otherwise, as they do in a view that has no size yet.
/// That is no conflict: the view just gets no extent.
constexpr UILayoutPriority nonNegativePriority = 999.99F;

/// The same layout must give the same frames, whichever way the solver came to it.
double withoutRoundingErrors(double value) {
    // Rounds to a billionth: 33.33333333333 becomes 33.333333333. Adding 0.0 turns a negative
    // zero, which -1e-12 would round to, into a plain one.
    constexpr double steps = 1e9;
    return std::round(value * steps) / steps + 0.0;
}

std::uint64_t nextStamp() {
    // The first stamp is 1, so a binding whose stamp is still its initial 0 is not taken for one
    // already gathered.
    static std::uint64_t count = 0;
    return ++count;
}

} // namespace

void Component::solveIfNeeded(Node& node, Axis axis) {
    if (!node.needsSolving(axis)) {
        return;
    }
    Component component(node, axis);
    // Nested components put their own stamps on the views, so from here on nothing may call
    // member() for this component; the positions kept in terms_ serve instead.
    component.solveWidths();
    // A binding makes one constraint, and a member at most a bound and two for its intrinsic extent.
    const std::size_t mostConstraints = component.bindings_.size() + 3 * component.members_.size();
    component.sources_.reserve(mostConstraints);
    // Bindings go in by activation, whichever view the gathering began at, and before the
    // intrinsic extents.
    for (const Activation& activation : component.activations_) {
        component.addBinding(static_cast<std::uint32_t>(activation.gathered));
    }
    for (std::size_t member = 0; member < component.members_.size(); ++member) {
        component.members_[member].node->setSolved(component.members_[member].axis);
        component.addIntrinsicExtent(member);
    }
    // All variables are numbered and all sources listed by now, so the solver may ask for any
    // position, and more than once.
    component.apply(solve(component.variableCount_, component.sources_.size(), component.memory_,
                          [&component](std::size_t position) { return component.constraint(position); }));
}

Component::Component(Node& firstNode, Axis firstAxis) : stamp_(nextStamp()) {
    // Starts a breadth-first walk: include() appends the views of a binding's terms to members_,
    // and the loop reaches them in turn. A label's height tied to a button's width thus brings in
    // the button along the horizontal axis.
    member(firstNode, firstAxis);
    // The list grows on the way.
    for (std::size_t next = 0; next < members_.size();) {
        const Member reached = members_[next++];
        reached.node->setSolved(reached.axis);
        for (const Reach& reach : reached.node->bindings()) {
            if (reach.decides(reached.axis)) {
                include(*reach.binding());
            }
        }
    }
    radixSort(activations_, &Activation::serial);
}

Component::~Component() {
    memory_.stopReusing();
}

std::size_t Component::member(Node& node, Axis axis) {
    // The view itself remembers its positions, one for each axis, so no map is needed. Under
    // another component's stamp they are leftovers and are dropped first.
    Node::Membership& membership = node.membership();
    if (membership.component != stamp_) {
        membership = {.component = stamp_};
    }
    std::uint32_t& position = membership.positions[rawValue(axis)];
    if (position == Node::Membership::none) {
        position = static_cast<std::uint32_t>(members_.size());
        members_.push_back({&node, axis});
    }
    return position;
}

void Component::include(Binding& binding) {
    // A binding can be met again from each further view it decides on, but must add its terms
    // once.
    if (binding.stamp(stamp_)) {
        return;
    }
    const NSLayoutConstraint& constraint = binding.constraint();
    activations_.push_back({binding.serial(), bindings_.size()});
    const auto firstTerm = static_cast<std::uint32_t>(terms_.size());
    binding.forEachTerm([&](const Quantity& quantity, double coefficient) {
        // The walk ends at a view that is not constrained: it goes to fixed_, not to members_, so
        // its other bindings are not followed. It is listed once for each of its terms.
        const bool isFixed = !quantity.node->isConstrained();
        if (isFixed) {
            fixed_.push_back(quantity.node);
        }
        const std::size_t position = isFixed ? fixed_.size() - 1 : member(*quantity.node, quantity.axis);
        terms_.push_back({coefficient, static_cast<std::uint32_t>(position), quantity.axis, quantity.kind, isFixed});
    });
    // The terms lie together because only this function appends to terms_: three added when there
    // were five give firstTerm 5 and termCount 3.
    bindings_.push_back({&binding, constraint.constant(), firstTerm,
                         static_cast<std::uint32_t>(terms_.size()) - firstTerm, constraint.priority(),
                         constraint.relation(), binding.hasFiniteNumbers()});
}

/// The height of a text depends on its width, so all widths come before the heights that they lead to.
void Component::solveWidths() {
    for (const Member& member : members_) {
        if (member.axis == Axis::vertical) {
            solveIfNeeded(*member.node, Axis::horizontal);
        }
    }
}

void Component::addBinding(std::uint32_t gathered) {
    const Gathered& binding = bindings_[gathered];
    // Left out before a source is made, so that no NaN or infinity enters the system. Its views
    // stay members and may get variables from other sources.
    if (!binding.hasFiniteNumbers) {
        binding.binding->reportIgnored("its numbers are not finite");
        return;
    }
    // Everything known moves into the constant. With a constant of 8 and a fixed view's extent 100
    // and origin 20, both with coefficient -1, it becomes -8 - 100 - 20 = -128, so in an equality
    // a remaining variable with coefficient 1 comes to 128.
    double constant = -binding.constant;
    for (const GatheredTerm& term : std::views::counted(terms_.begin() + binding.firstTerm, binding.termCount)) {
        if (!term.isFixed) {
            // Called for its side effect, as constraint() expects the variable to exist. The bound
            // of a new extent is thereby listed before the binding itself.
            variableFor(term.position, term.kind);
        } else {
            const Quantity quantity{fixed_[term.position], term.axis, term.kind};
            CGRect frame = quantity.node->view().frame();
            constant += term.coefficient * quantity.in(frame);
        }
    }
    sources_.push_back({constant, gathered, none, binding.priority, binding.relation});
}

void Component::addIntrinsicExtent(std::size_t member) {
    const Quantity quantity{members_[member].node, members_[member].axis, Quantity::Kind::extent};
    CGRect intrinsic({}, quantity.node->view().intrinsicContentSize());
    // A negative extent, such as UIKit's -1 for no intrinsic size, makes no bounds, and neither
    // does NaN or infinity; zero does.
    if (const CGFloat extent = quantity.in(intrinsic); extent >= 0 && std::isfinite(extent)) {
        const Variable variable = variableFor(member, Quantity::Kind::extent);
        // Shrinking is resisted more than stretching: for an extent of 80, a result of 60 breaks
        // the first bound, and one of 120 only the weaker second.
        addBound(variable, Relation::greaterThanOrEqual, extent, UILayoutPriorityDefaultHigh);
        addBound(variable, Relation::lessThanOrEqual, extent, UILayoutPriorityDefaultLow);
    }
}

void Component::addBound(Variable variable, Relation relation, double value, UILayoutPriority priority) {
    sources_.push_back({-value, none, static_cast<std::uint32_t>(variable), priority, relation});
}

Variable Component::variableFor(std::size_t member, Quantity::Kind kind) {
    auto& variable = members_[member].variables[rawValue(kind)];
    // Numbers run from zero without gaps, so the count is also the next number. An origin gets no
    // bound and may be negative.
    if (variable == none) {
        variable = static_cast<std::uint32_t>(variableCount_++);
        if (kind == Quantity::Kind::extent) {
            addBound(variable, Relation::greaterThanOrEqual, 0, nonNegativePriority);
        }
    }
    return variable;
}

/// Every variable is made already, and the constant holds what the views that keep their frames add, so no view is
/// asked again.
LinearConstraint Component::constraint(std::size_t position) {
    const Source& source = sources_[position];
    LinearExpression expression(source.constant, &memory_);
    if (source.gathered == none) {
        expression.add(source.variable, 1);
    } else {
        const Gathered& binding = bindings_[source.gathered];
        for (const GatheredTerm& term : std::views::counted(terms_.begin() + binding.firstTerm, binding.termCount)) {
            if (!term.isFixed) {
                // Terms of one variable are added up and may cancel: coefficients 0.5 and -1 leave
                // -0.5, while 1 and -1 leave no term.
                expression.add(members_[term.position].variables[rawValue(term.kind)], term.coefficient);
            }
        }
    }
    return {std::move(expression), source.relation, source.priority};
}

/// A number of a frame that no constraint mentions stays as it is.
void Component::apply(const Solution& solution) {
    for (const std::size_t position : solution.dropped) {
        // This lookup needs a source that came from a binding. The bounds made here all rank below
        // required, so they must stay out of the dropped constraints.
        Binding& source = *bindings_[sources_.at(position).gathered].binding;
        if (const LinearExpression expression = constraint(position).expression; expression.size() == 0) {
            // Adding the constant back undoes its subtraction in addBinding(): for a constant of
            // 50 and a fixed width of 40, -10 + 50 reports 40.
            source.reportNeverHolds(expression.constant + source.constraint().constant());
        } else {
            source.reportIgnored("it conflicts with other required constraints");
        }
    }
    for (const auto& [node, axis, variables] : members_) {
        // Read anew for each member: a view solved along both axes comes twice, and the second
        // time must keep what the first one set.
        CGRect frame = node->view().frame();
        for (const auto kind : {Quantity::Kind::origin, Quantity::Kind::extent}) {
            if (const std::uint32_t variable = variables[rawValue(kind)]; variable != none) {
                Quantity{node, axis, kind}.in(frame) = withoutRoundingErrors(solution.values[variable]);
            }
        }
        // An extent's own bound ranks just under required constraints, so these can push it below
        // zero; -5 becomes 0 here.
        node->place({frame.origin, {std::max(frame.size.width, 0.0), std::max(frame.size.height, 0.0)}});
    }
}

} // namespace platform::layout
