#include "platform/UI/detail/layout/DenseExpression.hpp"

#include "platform/UI/detail/layout/RadixSort.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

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

/// Visiting the variables in order keeps a long sum's visits near each other.
std::vector<Term> DenseExpression::take() {
    radixSort(listed_, std::identity());
    std::vector<Term> taken;
    for (const Variable variable : listed_) {
        if (double& coefficient = coefficients_[variable]; coefficient != 0) {
            taken.push_back({variable, std::exchange(coefficient, 0)});
        }
        isListed_[variable] = false;
    }
    listed_.clear();
    return taken;
}

} // namespace platform::layout
