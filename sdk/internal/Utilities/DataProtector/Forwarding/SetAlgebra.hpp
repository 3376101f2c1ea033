#pragma once

#include "platform/Runtime/OptionSet.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/WardConcepts.hpp"

#include <algorithm>

namespace vosket {

template <class Element>
struct Insertion {
    bool operator==(const Insertion&) const = default;

    bool inserted;
    /// The element that the set now holds: the earlier one, if there was one.
    Element memberAfterInsert;
};

/// The few operations from which all others of a set follow.
template <class Set>
struct SetAlgebra;

template <SetContainer Set>
struct SetAlgebra<Set> {
    using Element = typename Set::value_type;

    static Insertion<Element> insert(Set& set, Element element) {
        const auto [place, inserted] = set.insert(std::move(element));
        return {inserted, *place};
    }

    static std::optional<Element> remove(Set& set, const Element& element) {
        auto node = set.extract(element);
        return node ? std::optional<Element>(std::move(node.value())) : std::nullopt;
    }

    static void formUnion(Set& set, const Set& other) { set.insert(other.begin(), other.end()); }

    static void formIntersection(Set& set, const Set& other) { removeWhere(set, std::not_fn(isIn(other))); }

    static void subtract(Set& set, const Set& other) { removeWhere(set, isIn(other)); }

    static bool isSubset(const Set& set, const Set& other) { return std::ranges::all_of(set, isIn(other)); }

    static bool isDisjoint(const Set& set, const Set& other) { return std::ranges::none_of(set, isIn(other)); }

private:
    static auto isIn(const Set& set) {
        return [&set](const Element& element) { return set.contains(element); };
    }

    /// Finds the standard's `erase_if` through the set's own header.
    static void removeWhere(Set& set, auto predicate) { erase_if(set, predicate); }
};

/// An element of an option set is itself a set, and may have several bits.
template <OptionSet Set>
struct SetAlgebra<Set> {
    using Element = Set;

    static Insertion<Set> insert(Set& set, Set element) {
        const bool inserted = !contains(set, element);
        set |= element;
        return {inserted, element};
    }

    /// Answers those of the element's bits that were set.
    static std::optional<Set> remove(Set& set, Set element) {
        const Set removed = set & element;
        subtract(set, element);
        return removed != Set{} ? std::optional(removed) : std::nullopt;
    }

    static void formUnion(Set& set, Set other) { set |= other; }
    static void formIntersection(Set& set, Set other) { set = set & other; }
    static void subtract(Set& set, Set other) { set = without(set, other); }
    static bool isSubset(Set set, Set other) { return contains(other, set); }
    static bool isDisjoint(Set set, Set other) { return (set & other) == Set{}; }
};

} // namespace vosket
