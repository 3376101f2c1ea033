#pragma once

#include "sdk/internal/Utilities/DataProtector/Ranges.hpp"

#include <concepts>
#include <cstdint>
#include <optional>

// The arithmetic of positions in a ward of `count` elements. Whatever leaves the ward stops the process.

namespace vosket {

/// A position in a ward, counted from zero; also a distance or a number of elements.
using Position = std::int64_t;
using PositionRange = HalfOpenRange<Position>;

void requireElementAt(Position index, Position count);

/// Also accepts the position past the last element.
void requirePosition(Position index, Position count);

void requireNotNegative(Position number);

/// That the ward has `number` elements to give.
void requireAvailable(Position number, Position count);

Position movedPosition(Position index, Position distance, Position count);

/// Nothing when the move would pass the limit. A limit behind the direction of the move has no effect.
std::optional<Position> movedPosition(Position index, Position distance, Position limit, Position count);

/// A parameter that takes any kind of range over positions.
class RangeExpression {
public:
    template <std::integral Bound>
    RangeExpression(HalfOpenRange<Bound> range) : lower_(range.lowerBound), upper_(range.upperBound) {}

    template <std::integral Bound>
    RangeExpression(ClosedRange<Bound> range) : lower_(range.lowerBound), upper_(range.upperBound), closed_(true) {}

    template <std::integral Bound>
    RangeExpression(PartialRangeUpTo<Bound> range) : upper_(range.upperBound) {}

    template <std::integral Bound>
    RangeExpression(PartialRangeThrough<Bound> range) : upper_(range.upperBound), closed_(true) {}

    template <std::integral Bound>
    RangeExpression(PartialRangeFrom<Bound> range) : lower_(range.lowerBound) {}

    RangeExpression(UnboundedRange) {}

    PositionRange relativeTo(Position count) const;

private:
    Position lower_ = 0;
    std::optional<Position> upper_;
    bool closed_ = false;
};

} // namespace vosket
