#include "platform/UI/detail/layout/DenseExpression.hpp"

#include <algorithm>
#include <cmath>

namespace platform::layout {

void DenseExpression::add(Variable variable, double coefficient) {
    if (variable >= coefficients_.size()) {
        const std::size_t size = std::max(variable + 1, 2 * coefficients_.size());
        coefficients_.resize(size);
        isListed_.resize(size);
    }
    double& sum = coefficients_[variable];
    sum += coefficient;
    if (std::abs(sum) < epsilon) {
        sum = 0;
    } else if (!isListed_[variable]) {
        isListed_[variable] = true;
        listed_.push_back(variable);
    }
}

std::vector<Term> DenseExpression::take() {
    std::vector<Term> taken;
    for (const Term& term : terms()) {
        taken.push_back(term);
    }
    std::ranges::sort(taken, {}, &Term::variable);
    for (const Variable variable : listed_) {
        coefficients_[variable] = 0;
        isListed_[variable] = false;
    }
    listed_.clear();
    return taken;
}

} // namespace platform::layout
