#pragma once

#include "platform/UI/Geometry.hpp"

namespace platform::detail {

/// How far the unsafe margins of an area reach into a frame that lies in it.
inline UIEdgeInsets unsafeReach(const UIEdgeInsets& margins, const CGRect& area, const CGRect& frame) {
    const auto reach = [](CGFloat margin, CGFloat gap) { return std::max(0.0, margin - std::max(0.0, gap)); };
    return {.top = reach(margins.top, frame.minY() - area.minY()),
            .left = reach(margins.left, frame.minX() - area.minX()),
            .bottom = reach(margins.bottom, area.maxY() - frame.maxY()),
            .right = reach(margins.right, area.maxX() - frame.maxX())};
}

} // namespace platform::detail
