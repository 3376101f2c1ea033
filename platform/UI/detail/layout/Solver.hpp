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

/// The same, for constraints that `make` answers by position, each time the same. The first try takes each one's terms
/// as it is made, so that no list of them all is kept; only a conflict has them all made again, for the further tries.
/// Their terms live in `memory`, whose blocks that are freed once the first try is over are not reused.
Solution solve(std::size_t variableCount, std::size_t constraintCount, NodePool& memory,
               FunctionRef<LinearConstraint(std::size_t)> make);

} // namespace platform::layout
