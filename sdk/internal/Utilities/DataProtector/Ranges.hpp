#pragma once

#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/Namespace.hpp"

#include <utility>

namespace vosket {

/// Stops the process when the bounds of a range are the wrong way round.
template <class Bound>
void requireOrdered(const Bound& lower, const Bound& upper) {
    if (!(lower <= upper)) {
        fatalError("A range's lower bound exceeds its upper bound");
    }
}

/// Without its upper bound.
template <class Bound>
struct HalfOpenRange {
    HalfOpenRange(Bound lower, Bound upper) : lowerBound(std::move(lower)), upperBound(std::move(upper)) {
        requireOrdered(lowerBound, upperBound);
    }
    bool operator==(const HalfOpenRange&) const = default;

    Bound lowerBound;
    Bound upperBound;
};

template <class Bound>
struct ClosedRange {
    ClosedRange(Bound lower, Bound upper) : lowerBound(std::move(lower)), upperBound(std::move(upper)) {
        requireOrdered(lowerBound, upperBound);
    }
    bool operator==(const ClosedRange&) const = default;

    Bound lowerBound;
    Bound upperBound;
};

/// Without its bound.
template <class Bound>
struct PartialRangeUpTo {
    Bound upperBound;
};

template <class Bound>
struct PartialRangeThrough {
    Bound upperBound;
};

template <class Bound>
struct PartialRangeFrom {
    Bound lowerBound;
};

struct UnboundedRange {};

} // namespace vosket
