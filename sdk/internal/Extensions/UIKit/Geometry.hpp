#pragma once

#include "platform/UI/Geometry.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

inline CGFloat midWidth(CGSize size) {
    return size.width / 2;
}

inline CGFloat midHeight(CGSize size) {
    return size.height / 2;
}

inline bool v_isZero(CGPoint point) {
    return point == CGPoint{};
}

inline CGPoint v_center(const CGRect& rect) {
    return {rect.midX(), rect.midY()};
}

inline CGRect v_rectWithCenter(CGPoint center, CGSize size) {
    return {{center.x - midWidth(size), center.y - midHeight(size)}, size};
}

/// The insets that shrink the rectangle onto the target.
inline UIEdgeInsets v_edgeInsetsTo(const CGRect& rect, const CGRect& target) {
    return {.top = target.minY() - rect.minY(),
            .left = target.minX() - rect.minX(),
            .bottom = rect.maxY() - target.maxY(),
            .right = rect.maxX() - target.maxX()};
}

} // namespace vosket
