#pragma once

#include "platform/UI/Corners.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

// Both kinds of set give a corner the same bit. Any other bit is dropped.

constexpr CACornerMask v_cornerMask(UIRectCorner corners) {
    return static_cast<CACornerMask>(rawValue(corners)) & CACornerMask::all;
}

constexpr UIRectCorner toRectCorner(CACornerMask mask) {
    return static_cast<UIRectCorner>(rawValue(mask & CACornerMask::all));
}

} // namespace vosket
