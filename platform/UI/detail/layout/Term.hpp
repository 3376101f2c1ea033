#pragma once

#include <cstddef>

namespace platform::layout {

using Variable = std::size_t;

/// A coefficient that is nearer to zero than this is what rounding left of a zero.
inline constexpr double epsilon = 1e-9;

/// A constraint that is missed by less than this holds.
inline constexpr double tolerance = 1e-6;

/// coefficient × variable
struct Term {
    Variable variable = 0;
    double coefficient = 0;
};

} // namespace platform::layout
