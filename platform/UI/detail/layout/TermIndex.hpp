#pragma once

#include "platform/UI/detail/layout/Term.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::layout {

/// Where each variable's term is in a list of terms, found by hashing the variable: the index that lets a long list,
/// whose terms are in no order, change one of them at the cost of a short one. The list stays its owner's; each call
/// passes it as it stands.
class TermIndex {
public:
    explicit TermIndex(std::span<const Term> terms) { build(terms); }

    void build(std::span<const Term> terms);

    std::optional<std::size_t> find(std::span<const Term> terms, Variable variable) const;
    /// After the term at the position was added.
    void insert(std::span<const Term> terms, std::size_t position);
    /// Before the term at the position is removed.
    void erase(std::span<const Term> terms, std::size_t position);
    /// After the term at `from` was copied to `to`, and before it is removed from `from`.
    void move(std::span<const Term> terms, std::size_t from, std::size_t to);

private:
    /// A slot holds a position plus one; zero is free.
    using Slot = std::uint32_t;

    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t home(Variable variable) const;
    /// The slot that holds the position, found by probing from the home of its variable.
    std::size_t slotOf(std::span<const Term> terms, std::size_t position) const;
    void place(Variable variable, std::size_t position);

    /// Open addressing with linear probing, at most half full.
    std::vector<Slot> slots_;
};

} // namespace platform::layout
