#pragma once

#include "platform/UI/detail/layout/TermIndex.hpp"

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>

namespace platform::layout {

/// constant + Σ coefficient × variable, without the terms whose coefficient is zero. The terms lie side by side in the
/// order they came; a long expression, like a row that a chain of views leaves with all their widths, also keeps an
/// index of them right after them, so that changing one term costs the same however long it is. A system has an
/// expression for each constraint, so the others keep no room for an index, and an expression is 32 bytes.
class LinearExpression {
public:
    using allocator_type = std::pmr::polymorphic_allocator<>;

    LinearExpression() = default;
    explicit LinearExpression(double constant, allocator_type allocator = {})
        : constant(constant), memory_(allocator.resource()) {}
    LinearExpression(const LinearExpression& other, allocator_type allocator);
    LinearExpression(const LinearExpression& other) : LinearExpression(other, {}) {}
    /// Takes the other's terms and memory, and leaves it empty.
    LinearExpression(LinearExpression&& other) noexcept;
    /// Keeps its own memory.
    LinearExpression& operator=(const LinearExpression& other);
    /// Takes the other's terms and memory, and leaves it empty.
    LinearExpression& operator=(LinearExpression&& other) noexcept;
    ~LinearExpression() { release(); }

    double constant = 0;

    std::span<const Term> terms() const { return {terms_, size_}; }
    std::size_t size() const { return size_; }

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

private:
    std::optional<std::size_t> find(Variable variable) const;
    void removeAt(std::size_t position);
    void assign(std::span<const Term> terms);

    /// Whether the terms' memory has room for their index after them, which it has once they are too many to search one
    /// by one.
    bool isIndexed() const;
    TermIndex& index();
    const TermIndex& index() const;
    /// Moves the terms, and their index, to memory with room for as many.
    void reallocate(std::size_t capacity);
    void release();

    Term* terms_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    std::pmr::memory_resource* memory_ = std::pmr::get_default_resource();
};

} // namespace platform::layout
