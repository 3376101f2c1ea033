#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform::layout {

using Variable = std::size_t;

/// A coefficient that is nearer to zero than this is what rounding left of a zero.
inline constexpr double epsilon = 1e-9;

/// constant + Σ coefficient × variable, without the terms whose coefficient is zero.
struct LinearExpression {
    struct Term {
        Variable variable;
        double coefficient;
    };

    /// In the order of their variables.
    std::vector<Term> terms;
    double constant = 0;

    double coefficient(Variable variable) const {
        const auto term = placeOf(variable);
        return term != terms.end() && term->variable == variable ? term->coefficient : 0;
    }

    /// False when the variable is not among the terms afterwards.
    bool add(Variable variable, double coefficient) {
        auto term = terms.begin() + (placeOf(variable) - terms.cbegin());
        if (term == terms.end() || term->variable != variable) {
            term = terms.insert(term, {variable, 0});
        }
        term->coefficient += coefficient;
        if (std::abs(term->coefficient) < epsilon) {
            terms.erase(term);
            return false;
        }
        return true;
    }

    void remove(Variable variable) {
        if (const auto term = placeOf(variable); term != terms.end() && term->variable == variable) {
            terms.erase(term);
        }
    }

private:
    std::vector<Term>::const_iterator placeOf(Variable variable) const {
        return std::ranges::lower_bound(terms, variable, {}, &Term::variable);
    }
};

} // namespace platform::layout
