#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/DefaultRandomGenerator.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/Elements.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/OperationsBase.hpp"

namespace vosket {

/// The side that `formIndexAfter` and `formIndexBefore` take.
template <class Ward>
inline constexpr LockSide steppingSide =
    BidirectionalCollection<Ward> && !RandomAccessCollection<Ward> ? LockSide::read : LockSide::write;

/// What a box offers for a ward whose elements have positions. All take the read side, unless they say otherwise.
template <class Ward>
class CollectionOperations : public OperationsBase<CollectionOperations<Ward>, Ward> {
    using Element = ElementOf<Ward>;
    using Slice = SliceOf<Ward>;

public:
    Position count() const {
        return this->read([](const Ward& ward) { return elements::count(ward); });
    }

    bool isEmpty() const {
        return this->read([](const Ward& ward) { return std::ranges::empty(ward); });
    }

    // Elements and slices

    Element operator[](Position index) const {
        return this->read([&](const Ward& ward) -> Element { return *elements::at(ward, index); });
    }

    Slice operator[](const RangeExpression& range) const {
        return this->read([&](const Ward& ward) { return elements::slice(ward, range); });
    }

    Slice prefixUpTo(Position end) const { return (*this)[PartialRangeUpTo{end}]; }
    Slice prefixThrough(Position last) const { return (*this)[PartialRangeThrough{last}]; }
    Slice suffixFrom(Position start) const { return (*this)[PartialRangeFrom{start}]; }

    std::optional<Element> first() const {
        return this->read([](const Ward& ward) { return elements::found(ward, std::ranges::begin(ward)); });
    }

    std::optional<Element> randomElement(std::uniform_random_bit_generator auto& generator) const {
        return this->read([&](const Ward& ward) -> std::optional<Element> {
            if (std::ranges::empty(ward)) {
                return std::nullopt;
            }
            std::uniform_int_distribution<Position> anyIndex(0, elements::count(ward) - 1);
            return *elements::at(ward, anyIndex(generator));
        });
    }

    std::optional<Element> randomElement() const { return randomElement(defaultRandomGenerator()); }

    // Indices

    Position startIndex() const {
        return this->read([](const Ward&) -> Position { return 0; });
    }

    Position endIndex() const { return count(); }

    auto indices() const { return std::views::iota(Position(0), count()); }

    std::optional<Position> firstIndexWhere(auto&& predicate) const {
        return this->read([&](const Ward& ward) -> std::optional<Position> {
            const auto match = std::ranges::find_if(ward, std::ref(predicate));
            if (match == std::ranges::end(ward)) {
                return std::nullopt;
            }
            return elements::positionOf(ward, match);
        });
    }

    std::optional<Position> firstIndexOf(const Element& wanted) const requires std::equality_comparable<Element> {
        return firstIndexWhere([&](const Element& element) { return element == wanted; });
    }

    Position distance(Position from, Position to) const {
        const Position available = count();
        requirePosition(from, available);
        requirePosition(to, available);
        return to - from;
    }

    Position indexAfter(Position start) const { return index(start, 1); }

    Position index(Position start, Position offset) const { return movedPosition(start, offset, count()); }

    /// Nothing when the move would pass the limit.
    std::optional<Position> index(Position start, Position offset, Position limit) const {
        return movedPosition(start, offset, limit, count());
    }

    /// Takes the `steppingSide`.
    void formIndexAfter(Position& moved) const {
        this->readOn(steppingSide<Ward>,
                     [&](const Ward& ward) { moved = movedPosition(moved, 1, elements::count(ward)); });
    }

    /// Takes the write side.
    void formIndex(Position& moved, Position offset) const {
        this->readExclusively([&](const Ward& ward) { moved = movedPosition(moved, offset, elements::count(ward)); });
    }

    /// Takes the write side. A move that would pass the limit ends there, and the answer is false.
    bool formIndex(Position& moved, Position offset, Position limit) const {
        return this->readExclusively([&](const Ward& ward) {
            const std::optional<Position> reached = movedPosition(moved, offset, limit, elements::count(ward));
            moved = reached.value_or(limit);
            return reached.has_value();
        });
    }
};

} // namespace vosket
