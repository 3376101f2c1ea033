#pragma once

#include "platform/UI/Corners.hpp"
#include "platform/UI/Geometry.hpp"

namespace platform {

/// The outline of a rectangle with some corners rounded: the one shape that layers have.
struct UIBezierPath {
    CGRect rect;
    UIRectCorner roundedCorners{};
    CGFloat cornerRadius = 0;

    bool operator==(const UIBezierPath&) const = default;
};

} // namespace platform
