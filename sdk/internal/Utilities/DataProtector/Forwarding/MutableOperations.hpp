#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/DefaultRandomGenerator.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/Elements.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/LendStorage.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/OperationsBase.hpp"

namespace vosket {

/// What a box offers for a ward whose elements can be replaced. All take the write side.
/// No element is lost when a predicate or an ordering throws.
template <class Ward>
class MutableOperations : public OperationsBase<MutableOperations<Ward>, Ward> {
    using Element = ElementOf<Ward>;
    using Slice = SliceOf<Ward>;

public:
    void setElement(Position index, Element element) {
        modifyElement(index, [&](Element& current) { current = std::move(element); });
    }

    /// Calls `change` with the element itself, so no other thread's write can come between reading and writing it.
    auto modifyElement(Position index, auto&& change) {
        return this->write([&](Ward& ward) { return change(*elements::at(ward, index)); });
    }

    /// Unless the ward can grow and shrink, the slice must be as long as the range.
    void setSlice(const RangeExpression& range, Slice slice) {
        this->write([&](Ward& ward) { assign(ward, range, std::move(slice)); });
    }

    /// Calls `change` with the slice and writes it back in the same hold, also when `change` throws.
    void modifySlice(const RangeExpression& range, auto&& change) {
        this->write([&](Ward& ward) {
            Slice slice = elements::slice(ward, range);
            try {
                change(slice);
            } catch (...) {
                assign(ward, range, std::move(slice));
                throw;
            }
            assign(ward, range, std::move(slice));
        });
    }

    /// See `lendStorage`.
    auto withContiguousMutableStorageIfAvailable(auto&& body) {
        return this->write([&](Ward& ward) { return lendStorage<Element>(ward, body); });
    }

    void swapAt(Position one, Position other) {
        this->write([&](Ward& ward) { std::ranges::iter_swap(elements::at(ward, one), elements::at(ward, other)); });
    }

    /// Moves the elements that satisfy the predicate behind the others, and answers where they start.
    Position partition(auto&& belongsInSecondPart) {
        return this->write([&](Ward& ward) {
            const auto secondPart = std::ranges::partition(ward, std::not_fn(std::ref(belongsInSecondPart)));
            return elements::positionOf(ward, secondPart.begin());
        });
    }

    void reverse() requires BidirectionalCollection<Ward> {
        this->write([](Ward& ward) { std::ranges::reverse(ward); });
    }

    void shuffle(std::uniform_random_bit_generator auto& generator) requires RandomAccessCollection<Ward> {
        this->write([&](Ward& ward) { std::ranges::shuffle(ward, generator); });
    }

    void shuffle() requires RandomAccessCollection<Ward> { shuffle(defaultRandomGenerator()); }

    void sort(auto&& areInOrder) requires RandomAccessCollection<Ward> {
        this->write([&](Ward& ward) {
            // A standard sort drops the elements that it holds when the ordering throws, so it gets references.
            auto order = elements::collect<std::vector<std::reference_wrapper<Element>>>(ward);
            std::ranges::sort(order, [&](const Element& a, const Element& b) { return areInOrder(a, b); });
            std::vector<Element> sorted;
            sorted.reserve(order.size());
            for (Element& element : order) {
                sorted.push_back(std::move(element));
            }
            std::ranges::move(sorted, std::ranges::begin(ward));
        });
    }

    void sort() requires RandomAccessCollection<Ward> && std::totally_ordered<Element> {
        this->write([](Ward& ward) { std::ranges::sort(ward); });
    }

private:
    static void assign(Ward& ward, const RangeExpression& range, Slice slice) {
        if constexpr (RangeReplaceableCollection<Ward>) {
            elements::replace(ward, range, std::move(slice));
        } else {
            const auto replaced = elements::in(ward, range);
            if (elements::count(replaced) != elements::count(slice)) {
                fatalError("A slice of another length cannot replace a range of this ward");
            }
            std::ranges::move(slice, replaced.begin());
        }
    }
};

} // namespace vosket
