#pragma once

#include "sdk/internal/Utilities/DataProtector/Ranges.hpp"
#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"

namespace vosket {

/// Holds one lock at a time, the lower bound's first.
template <std::totally_ordered Ward>
ClosedRange<Ward> closedRange(const VDataProtector<Ward>& lower, const VDataProtector<Ward>& upper) {
    return {lower.access(), upper.access()};
}

/// Holds one lock at a time, the lower bound's first.
template <std::totally_ordered Ward>
HalfOpenRange<Ward> halfOpenRange(const VDataProtector<Ward>& lower, const VDataProtector<Ward>& upper) {
    return {lower.access(), upper.access()};
}

template <std::totally_ordered Ward>
PartialRangeUpTo<Ward> rangeUpTo(const VDataProtector<Ward>& upper) {
    return {upper.v_read(std::identity())};
}

template <std::totally_ordered Ward>
PartialRangeThrough<Ward> rangeThrough(const VDataProtector<Ward>& upper) {
    return {upper.v_read(std::identity())};
}

template <std::totally_ordered Ward>
PartialRangeFrom<Ward> rangeFrom(const VDataProtector<Ward>& lower) {
    return {lower.v_read(std::identity())};
}

} // namespace vosket
