/*
 * Keeps an expression's terms in one block of memory, followed by an index of them once the block
 * has room for more than 16. The capacity alone tells whether the index is there, so it also
 * decides the size of the block and how it is released. Whatever adds, moves or removes a term
 * must tell the index too, while the positions it knows still match the terms.
 */
#include "platform/UI/detail/layout/LinearExpression.hpp"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace platform::layout {
namespace {

/// Up to this many terms, searching them one by one is as quick as looking them up.
constexpr std::size_t longestUnindexed = 16;

/// Most expressions have a few terms, and their memory is reused as they grow, so a short one grows by one term at a
/// time and ends with no room to spare; a long one doubles.
std::size_t grownCapacity(std::size_t capacity) {
    // Capacities go 1, 2 and so on to 8, then 16 and 32, so an expression that grows by add() gets
    // its index with the 17th term.
    constexpr std::size_t fewTerms = 8;
    return capacity < fewTerms ? capacity + 1 : 2 * capacity;
}

/// The bytes of memory for as many terms and, for a long expression, their index.
std::size_t bytesFor(std::size_t capacity) {
    // Allocation and release both take their size from here, so the two agree as long as the
    // capacity is the one the block was made with.
    return capacity * sizeof(Term) + (capacity > longestUnindexed ? sizeof(TermIndex) : 0);
}

constexpr std::size_t alignment = std::max(alignof(Term), alignof(TermIndex));
// The index starts right after the last place for a term, and this keeps that address aligned for
// it at any capacity.
static_assert(sizeof(Term) % alignof(TermIndex) == 0);

} // namespace

static_assert(sizeof(LinearExpression) == 32);

LinearExpression::LinearExpression(const LinearExpression& other, allocator_type allocator)
    : constant(other.constant), memory_(allocator.resource()) {
    // Starts with no memory, so this allocates exactly as many places as the other has terms, and
    // none for an empty one.
    assign(other.terms());
}

// The index lies in the block and changes owner with the pointer, so it need not be moved or
// rebuilt.
LinearExpression::LinearExpression(LinearExpression&& other) noexcept
    : constant(other.constant), terms_(std::exchange(other.terms_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), memory_(other.memory_) {}

LinearExpression& LinearExpression::operator=(const LinearExpression& other) {
    if (this != &other) {
        constant = other.constant;
        assign(other.terms());
    }
    return *this;
}

LinearExpression& LinearExpression::operator=(LinearExpression&& other) noexcept {
    if (this != &other) {
        // Must come before memory_ changes, for the old block goes back to the resource it came
        // from.
        release();
        constant = other.constant;
        terms_ = std::exchange(other.terms_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        memory_ = other.memory_;
    }
    return *this;
}

bool LinearExpression::add(Variable variable, double coefficient) {
    if (const auto position = find(variable)) {
        double& sum = terms_[*position].coefficient;
        sum += coefficient;
        // A sum that cancels, such as 0.5 and -0.5, leaves no term behind, so size() counts only
        // variables that matter.
        if (std::abs(sum) < epsilon) {
            removeAt(*position);
            return false;
        }
        return true;
    }
    if (std::abs(coefficient) < epsilon) {
        return false;
    }
    if (size_ == capacity_) {
        reallocate(grownCapacity(capacity_));
    }
    terms_[size_++] = {variable, coefficient};
    if (isIndexed()) {
        // The new term is counted already, so the index can see it. If reallocate() has just made
        // the index, it covers the earlier terms only.
        index().insert(terms(), size_ - 1);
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
    // The terms keep their places, so the index stays right.
    for (Term& term : std::span(terms_, size_)) {
        term.coefficient /= divisor;
    }
}

void LinearExpression::sortByVariable() {
    std::ranges::sort(std::span(terms_, size_), {}, &Term::variable);
    // Sorting moves terms to new positions, which makes the old index useless.
    if (isIndexed()) {
        index().build(terms());
    }
}

std::optional<std::size_t> LinearExpression::find(Variable variable) const {
    if (isIndexed()) {
        return index().find(terms(), variable);
    }
    const auto term = std::ranges::find(terms(), variable, &Term::variable);
    return term != terms().end() ? std::optional(static_cast<std::size_t>(term - terms().begin())) : std::nullopt;
}

/// The last term takes the place of the removed one.
void LinearExpression::removeAt(std::size_t position) {
    // With five terms, removing position 1 moves the term at 4 there and leaves four. The size
    // shrinks last, because the index is handed the terms with both places still in them.
    const std::size_t last = size_ - 1;
    if (isIndexed()) {
        index().erase(terms(), position);
    }
    if (position != last) {
        terms_[position] = terms_[last];
        if (isIndexed()) {
            index().move(terms(), last, position);
        }
    }
    --size_;
}

void LinearExpression::assign(std::span<const Term> terms) {
    // With no terms counted, reallocate() has no old ones to copy. The terms passed in must not be
    // this expression's own, since their block may be released before they are read.
    size_ = 0;
    if (terms.size() > capacity_) {
        reallocate(terms.size());
    }
    std::ranges::copy(terms, terms_);
    size_ = static_cast<std::uint32_t>(terms.size());
    if (isIndexed()) {
        index().build(this->terms());
    }
}

bool LinearExpression::isIndexed() const {
    // Goes by capacity, not size: an expression with room for 32 terms keeps its index even when 3
    // are left.
    return capacity_ > longestUnindexed;
}

TermIndex& LinearExpression::index() {
    return *std::launder(reinterpret_cast<TermIndex*>(terms_ + capacity_));
}

const TermIndex& LinearExpression::index() const {
    return *std::launder(reinterpret_cast<const TermIndex*>(terms_ + capacity_));
}

void LinearExpression::reallocate(std::size_t capacity) {
    // The new block is filled before the old one is released, since terms and index are taken from
    // there. The capacity must be at least the present size.
    auto* terms = static_cast<Term*>(memory_->allocate(bytesFor(capacity), alignment));
    std::ranges::copy(this->terms(), terms);
    if (capacity > longestUnindexed) {
        auto* index = reinterpret_cast<TermIndex*>(terms + capacity);
        if (isIndexed()) {
            // Positions do not change in the move, so an existing index is taken over rather than
            // built again.
            new (index) TermIndex(std::move(this->index()));
        } else {
            new (index) TermIndex(std::span<const Term>(terms, size_));
        }
    }
    // release() sets the size to zero, so it is kept aside.
    const std::uint32_t size = size_;
    release();
    terms_ = terms;
    size_ = size;
    capacity_ = static_cast<std::uint32_t>(capacity);
}

void LinearExpression::release() {
    if (terms_ == nullptr) {
        return;
    }
    if (isIndexed()) {
        // The index was constructed in place inside the block, so it must be destroyed by hand
        // before the block is given back.
        index().~TermIndex();
    }
    memory_->deallocate(terms_, bytesFor(capacity_), alignment);
    terms_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

} // namespace platform::layout
