#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/Positions.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/WardConcepts.hpp"

#include <algorithm>
#include <iterator>

// Between positions and iterators, and from ranges to values that own their elements.

namespace vosket::elements {

Position count(const Collection auto& ward) {
    return std::ranges::distance(ward);
}

/// The iterator of an element that must exist.
auto at(Collection auto& ward, Position index) {
    requireElementAt(index, count(ward));
    return std::ranges::next(std::ranges::begin(ward), index);
}

/// A subrange that refers to the ward.
auto in(Collection auto& ward, const RangeExpression& range) {
    const auto [lower, upper] = range.relativeTo(count(ward));
    const auto first = std::ranges::next(std::ranges::begin(ward), lower);
    return std::ranges::subrange(first, std::ranges::next(first, upper - lower));
}

Position positionOf(Collection auto& ward, auto iterator) {
    return std::ranges::distance(std::ranges::begin(ward), iterator);
}

template <class Container>
void append(Container& container, std::ranges::input_range auto&& range) {
    for (auto&& element : range) {
        container.insert(container.end(), element);
    }
}

template <class Container, std::ranges::input_range Range>
Container collect(Range&& range) {
    Container container;
    if constexpr (std::ranges::sized_range<Range> && requires { container.reserve(0); }) {
        container.reserve(std::ranges::size(range));
    }
    append(container, range);
    return container;
}

template <Sequence Ward>
std::vector<ElementOf<Ward>> array(const Ward& ward) {
    return collect<std::vector<ElementOf<Ward>>>(ward);
}

template <Collection Ward>
SliceOf<Ward> slice(const Ward& ward, const RangeExpression& range) {
    return collect<SliceOf<Ward>>(in(ward, range));
}

/// The ward itself where it can be walked again and again, otherwise an array of its elements.
template <Sequence Ward>
decltype(auto) asCollection(const Ward& ward) {
    if constexpr (Collection<Ward>) {
        return ward;
    } else {
        return array(ward);
    }
}

/// Nothing for the end.
template <std::ranges::range Range>
std::optional<ElementOf<Range>> found(Range& range, const auto& iterator) {
    if (iterator == std::ranges::end(range)) {
        return std::nullopt;
    }
    return *iterator;
}

template <RangeReplaceableCollection Ward>
void replace(Ward& ward, const RangeExpression& range, Ward replacement) {
    const auto [first, last] = in(ward, range);
    ward.insert(ward.erase(first, last), std::make_move_iterator(replacement.begin()),
                std::make_move_iterator(replacement.end()));
}

} // namespace vosket::elements
