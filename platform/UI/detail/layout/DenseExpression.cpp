/*
 * Keeps a sum's coefficients, flags and list of variables in step: add() lists a variable once,
 * and take() hands out the terms and resets just what was listed.
 */
#include "platform/UI/detail/layout/DenseExpression.hpp"

#include "platform/UI/detail/layout/RadixSort.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace platform::layout {

void DenseExpression::add(Variable variable, double coefficient) {
    if (variable >= coefficients_.size()) {
        // At least doubles, or more if needed: from 4 places, variable 9 leads to 10.
        const std::size_t size = std::max(variable + 1, 2 * coefficients_.size());
        coefficients_.resize(size);
        isListed_.resize(size);
    }
    double& sum = coefficients_[variable];
    sum += coefficient;
    // A cancelled term stays listed, so that it is not listed twice if it returns.
    if (std::abs(sum) < epsilon) {
        sum = 0;
    } else if (!isListed_[variable]) {
        isListed_[variable] = true;
        listed_.push_back(variable);
    }
}

/// Visiting the variables in order keeps a long sum's visits near each other.
void DenseExpression::take(FunctionRef<void(const Term&)> visit) {
    radixSort(listed_, std::identity());
    for (const Variable variable : listed_) {
        isListed_[variable] = false;
        if (double& coefficient = coefficients_[variable]; coefficient != 0) {
            // Zeroed as it is handed out, so the next sum starts from nothing.
            visit({variable, std::exchange(coefficient, 0)});
        }
    }
    listed_.clear();
}

} // namespace platform::layout
