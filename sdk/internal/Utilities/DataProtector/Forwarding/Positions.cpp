/*
 * Checks positions against a ward's count and turns moves and range expressions into positions
 * inside it. The checks build on each other and end in `fatalError`, so code after a check can
 * rely on its bounds.
 */
#include "sdk/internal/Utilities/DataProtector/Forwarding/Positions.hpp"

#include <string>

namespace vosket {

namespace {

[[noreturn]] void stopOutOfRange(const std::string& what, Position count) {
    fatalError(what + " is out of range: the ward's count is " + std::to_string(count));
}

} // namespace

void requireElementAt(Position index, Position count) {
    if (index < 0 || index >= count) {
        stopOutOfRange("Index " + std::to_string(index), count);
    }
}

void requirePosition(Position index, Position count) {
    // In an empty ward, position 0 passes here, though `requireElementAt` would refuse it.
    if (index != count) {
        requireElementAt(index, count);
    }
}

void requireNotNegative(Position number) {
    if (number < 0) {
        fatalError("Count " + std::to_string(number) + " is negative");
    }
}

void requireAvailable(Position number, Position count) {
    requireNotNegative(number);
    if (number > count) {
        stopOutOfRange("Count " + std::to_string(number), count);
    }
}

Position movedPosition(Position index, Position distance, Position count) {
    requirePosition(index, count);
    // Compares with the room on both sides before adding, so a huge distance cannot overflow. At
    // index 3 of 10, distances from -3 to 7 pass.
    if (distance < -index || distance > count - index) {
        stopOutOfRange("Index " + std::to_string(index) + " moved by " + std::to_string(distance), count);
    }
    return index + distance;
}

std::optional<Position> movedPosition(Position index, Position distance, Position limit, Position count) {
    requirePosition(index, count);
    requirePosition(limit, count);
    const Position room = limit - index;
    // From index 2 with limit 5 the room is 3, so a distance of 4 answers nothing, and -1 ignores
    // the limit.
    if ((room >= 0 && distance > room) || (room <= 0 && distance < room)) {
        return std::nullopt;
    }
    return movedPosition(index, distance, count);
}

PositionRange RangeExpression::relativeTo(Position count) const {
    requirePosition(lower_, count);
    const Position upper = upper_.value_or(count);
    if (closed_) {
        // A closed upper bound must be an element, so adding one gives at most the count: 2
        // through 4 in five elements becomes {2, 5}.
        requireElementAt(upper, count);
        return {lower_, upper + 1};
    }
    requirePosition(upper, count);
    return {lower_, upper};
}

} // namespace vosket
