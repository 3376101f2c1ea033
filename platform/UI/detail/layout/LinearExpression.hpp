#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <memory_resource>

namespace platform::layout {

using Variable = std::size_t;

/// A coefficient that is nearer to zero than this is what rounding left of a zero.
inline constexpr double epsilon = 1e-9;

/// constant + Σ coefficient × variable, without the terms whose coefficient is zero. A term costs log n to change, so
/// that a long row, like a sum that an objective minimises, stays cheap to update one term at a time.
struct LinearExpression {
    /// By variable, in ascending order. A tableau keeps the terms of its rows in its own memory.
    using Terms = std::pmr::map<Variable, double>;

    Terms terms;
    double constant = 0;

    double coefficient(Variable variable) const {
        const auto term = terms.find(variable);
        return term != terms.end() ? term->second : 0;
    }

    /// False when the variable is not among the terms afterwards.
    bool add(Variable variable, double coefficient) {
        const auto term = terms.try_emplace(variable, 0).first;
        term->second += coefficient;
        if (std::abs(term->second) < epsilon) {
            terms.erase(term);
            return false;
        }
        return true;
    }

    void remove(Variable variable) { terms.erase(variable); }
};

} // namespace platform::layout
