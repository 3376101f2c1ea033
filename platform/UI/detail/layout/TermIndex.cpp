#include "platform/UI/detail/layout/TermIndex.hpp"

#include <bit>

namespace platform::layout {
namespace {

constexpr std::size_t smallestTable = 64;

} // namespace

void TermIndex::build(std::span<const Term> terms) {
    slots_.assign(std::max(smallestTable, std::bit_ceil(4 * terms.size())), 0);
    for (std::size_t position = 0; position < terms.size(); ++position) {
        place(terms[position].variable, position);
    }
}

std::optional<std::size_t> TermIndex::find(std::span<const Term> terms, Variable variable) const {
    for (std::size_t slot = home(variable); slots_[slot] != 0; slot = (slot + 1) & mask()) {
        if (const std::size_t position = slots_[slot] - 1; terms[position].variable == variable) {
            return position;
        }
    }
    return std::nullopt;
}

void TermIndex::insert(std::span<const Term> terms, std::size_t position) {
    if (2 * terms.size() > slots_.size()) {
        build(terms);
    } else {
        place(terms[position].variable, position);
    }
}

/// The slots after the freed one that could not be in their home slot move back, so that every probe still meets its
/// variable before a free slot.
void TermIndex::erase(std::span<const Term> terms, std::size_t position) {
    std::size_t hole = slotOf(terms, position);
    const auto distance = [this](std::size_t from, std::size_t to) { return (to - from) & mask(); };
    for (std::size_t slot = (hole + 1) & mask(); slots_[slot] != 0; slot = (slot + 1) & mask()) {
        if (distance(home(terms[slots_[slot] - 1].variable), slot) >= distance(hole, slot)) {
            slots_[hole] = slots_[slot];
            hole = slot;
        }
    }
    slots_[hole] = 0;
}

void TermIndex::move(std::span<const Term> terms, std::size_t from, std::size_t to) {
    slots_[slotOf(terms, from)] = static_cast<Slot>(to + 1);
}

/// Variables are numbered one after another, and those that are used together were mostly made together; so they keep
/// their order in the table, and near variables are near in memory.
std::size_t TermIndex::home(Variable variable) const {
    return variable & mask();
}

std::size_t TermIndex::slotOf(std::span<const Term> terms, std::size_t position) const {
    std::size_t slot = home(terms[position].variable);
    while (slots_[slot] != position + 1) {
        slot = (slot + 1) & mask();
    }
    return slot;
}

void TermIndex::place(Variable variable, std::size_t position) {
    std::size_t slot = home(variable);
    while (slots_[slot] != 0) {
        slot = (slot + 1) & mask();
    }
    slots_[slot] = static_cast<Slot>(position + 1);
}

} // namespace platform::layout
