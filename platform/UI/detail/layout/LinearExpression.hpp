#pragma once

#include "platform/UI/detail/layout/TermIndex.hpp"

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <vector>

namespace platform::layout {

/// constant + Σ coefficient × variable, without the terms whose coefficient is zero. The terms lie side by side in the
/// order they came; a long expression, like a row that a chain of views leaves with all their widths, also keeps an
/// index of them, so that changing one term costs the same however long it is.
class LinearExpression {
public:
    using allocator_type = std::pmr::polymorphic_allocator<>;

    LinearExpression() = default;
    explicit LinearExpression(double constant, allocator_type allocator = {}) : constant(constant), terms_(allocator) {}
    LinearExpression(const LinearExpression& other, allocator_type allocator);
    LinearExpression(const LinearExpression& other) : LinearExpression(other, {}) {}
    LinearExpression(LinearExpression&&) noexcept = default;
    LinearExpression& operator=(const LinearExpression& other);
    LinearExpression& operator=(LinearExpression&&) = default;
    ~LinearExpression() = default;

    double constant = 0;

    std::span<const Term> terms() const { return terms_; }
    std::size_t size() const { return terms_.size(); }

    double coefficient(Variable variable) const {
        const auto position = find(variable);
        return position ? terms_[*position].coefficient : 0;
    }

    /// False when the variable is not among the terms afterwards.
    bool add(Variable variable, double coefficient);
    void remove(Variable variable);
    /// Divides the constant and every coefficient.
    void divideBy(double divisor);
    /// Puts the terms in the order of their variables, so that a sum over them is the same however they came about.
    void sortByVariable();
    void clear();

private:
    std::optional<std::size_t> find(Variable variable) const;
    void removeAt(std::size_t position);

    bool isIndexed() const { return index_ != nullptr; }

    std::pmr::vector<Term> terms_;
    /// Made once the terms are too many to search one by one. Few expressions are that long, so the others keep no
    /// room for it.
    std::unique_ptr<TermIndex> index_;
};

} // namespace platform::layout
