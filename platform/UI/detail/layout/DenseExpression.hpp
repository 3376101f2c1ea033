#pragma once

#include "platform/Runtime/FunctionRef.hpp"
#include "platform/UI/detail/layout/Term.hpp"

#include <ranges>
#include <vector>

namespace platform::layout {

/// Σ coefficient × variable, held by variable: for a sum over most of a system's variables, which every step of the
/// simplex reads and changes. A term costs one look wherever it is, and near variables are near in memory. Emptying it
/// costs as much as the terms it had, not as the variables.
class DenseExpression {
public:
    double coefficient(Variable variable) const {
        return variable < coefficients_.size() ? coefficients_[variable] : 0;
    }

    void add(Variable variable, double coefficient);

    /// Those with a coefficient, in the order they came.
    auto terms() const {
        return listed_ | std::views::filter([this](Variable variable) { return coefficients_[variable] != 0; }) |
               std::views::transform([this](Variable variable) {
                   return Term{variable, coefficients_[variable]};
               });
    }

    /// Hands each term to `visit` in the order of their variables, and leaves it empty. `visit` may not change it.
    void take(FunctionRef<void(const Term&)> visit);

private:
    /// By variable.
    std::vector<double> coefficients_;
    std::vector<bool> isListed_;
    /// Each variable that has had a coefficient since it was last emptied, once.
    std::vector<Variable> listed_;
};

} // namespace platform::layout
