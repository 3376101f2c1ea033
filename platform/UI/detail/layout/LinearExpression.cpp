#include "platform/UI/detail/layout/LinearExpression.hpp"

#include <algorithm>
#include <cmath>

namespace platform::layout {
namespace {

/// Up to this many terms, searching them one by one is as quick as looking them up.
constexpr std::size_t longestUnindexed = 16;

/// Most expressions have a few terms, and their memory is reused as they grow, so a short one grows by one term at a
/// time and ends with no room to spare; a long one doubles.
std::size_t grownCapacity(std::size_t capacity) {
    constexpr std::size_t fewTerms = 8;
    return capacity < fewTerms ? capacity + 1 : 2 * capacity;
}

} // namespace

LinearExpression::LinearExpression(const LinearExpression& other, allocator_type allocator)
    : constant(other.constant), terms_(other.terms_, allocator),
      index_(other.isIndexed() ? std::make_unique<TermIndex>(*other.index_) : nullptr) {}

LinearExpression& LinearExpression::operator=(const LinearExpression& other) {
    if (this != &other) {
        constant = other.constant;
        terms_ = other.terms_;
        index_ = other.isIndexed() ? std::make_unique<TermIndex>(*other.index_) : nullptr;
    }
    return *this;
}

bool LinearExpression::add(Variable variable, double coefficient) {
    if (const auto position = find(variable)) {
        double& sum = terms_[*position].coefficient;
        sum += coefficient;
        if (std::abs(sum) < epsilon) {
            removeAt(*position);
            return false;
        }
        return true;
    }
    if (std::abs(coefficient) < epsilon) {
        return false;
    }
    if (terms_.size() == terms_.capacity()) {
        terms_.reserve(grownCapacity(terms_.capacity()));
    }
    terms_.push_back({variable, coefficient});
    if (isIndexed()) {
        index_->insert(terms_, terms_.size() - 1);
    } else if (terms_.size() > longestUnindexed) {
        index_ = std::make_unique<TermIndex>(terms_);
    }
    return true;
}

void LinearExpression::remove(Variable variable) {
    if (const auto position = find(variable)) {
        removeAt(*position);
    }
}

void LinearExpression::divideBy(double divisor) {
    constant /= divisor;
    for (Term& term : terms_) {
        term.coefficient /= divisor;
    }
}

void LinearExpression::sortByVariable() {
    std::ranges::sort(terms_, {}, &Term::variable);
    if (isIndexed()) {
        index_->build(terms_);
    }
}

void LinearExpression::clear() {
    constant = 0;
    terms_.clear();
    index_.reset();
}

std::optional<std::size_t> LinearExpression::find(Variable variable) const {
    if (isIndexed()) {
        return index_->find(terms_, variable);
    }
    const auto term = std::ranges::find(terms_, variable, &Term::variable);
    return term != terms_.end() ? std::optional(static_cast<std::size_t>(term - terms_.begin())) : std::nullopt;
}

/// The last term takes the place of the removed one.
void LinearExpression::removeAt(std::size_t position) {
    const std::size_t last = terms_.size() - 1;
    if (isIndexed()) {
        index_->erase(terms_, position);
    }
    if (position != last) {
        terms_[position] = terms_[last];
        if (isIndexed()) {
            index_->move(terms_, last, position);
        }
    }
    terms_.pop_back();
}

} // namespace platform::layout
