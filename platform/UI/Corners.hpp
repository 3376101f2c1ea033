#pragma once

#include "platform/Runtime/OptionSet.hpp"

#include <cstdint>

namespace platform {

/// A set of a view's corners.
enum class UIRectCorner : std::uint64_t {
    topLeft = 1,
    topRight = 2,
    bottomLeft = 4,
    bottomRight = 8,
    allCorners = ~std::uint64_t{},
};

/// A set of a layer's corners.
enum class CACornerMask : std::uint64_t {
    layerMinXMinYCorner = 1,
    layerMaxXMinYCorner = 2,
    layerMinXMaxYCorner = 4,
    layerMaxXMaxYCorner = 8,
    all = 15,
};

template <>
inline constexpr bool isOptionSet<UIRectCorner> = true;
template <>
inline constexpr bool isOptionSet<CACornerMask> = true;

} // namespace platform
