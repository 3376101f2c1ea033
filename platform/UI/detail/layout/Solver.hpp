#pragma once

#include "platform/Runtime/FunctionRef.hpp"
#include "platform/UI/NSLayoutConstraint.hpp"
#include "platform/UI/detail/layout/LinearExpression.hpp"
#include "platform/UI/detail/layout/NodePool.hpp"

#include <set>
#include <span>

namespace platform::layout {

/// expression (≤, =, ≥) 0
struct LinearConstraint {
    LinearExpression expression;
    NSLayoutConstraint::Relation relation = NSLayoutConstraint::Relation::equal;
    UILayoutPriority priority = UILayoutPriorityRequired;
};

struct Solution {
    /// By variable.
    std::vector<double> values;
    /// The positions of the required constraints that had to be ignored: each one that cannot hold along with the
    /// required ones before it that are kept.
    std::set<std::size_t> dropped;
};

/// Satisfies the required constraints, but for those dropped, and then comes as near as it can to the others, priority
/// by priority: no number of weaker constraints outweighs a stronger one.
Solution solve(std::size_t variableCount, std::span<const LinearConstraint> constraints);

/// The same, but the first try takes the terms of the expressions, which live in `memory`, and leaves each constraint
/// with its constant alone. Only a conflict needs them again for further tries; then `remake` answers the constraints
/// as they were. Once the first try is over, the blocks of `memory` that are freed are not reused.
Solution solve(std::size_t variableCount, std::span<LinearConstraint> constraints, NodePool& memory,
               FunctionRef<std::span<const LinearConstraint>()> remake);

} // namespace platform::layout
