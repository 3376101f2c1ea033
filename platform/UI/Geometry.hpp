#pragma once

#include "platform/Runtime/Export.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

/// Lengths are in points. The origin is at the top left, and y grows downward.
using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    bool operator==(const CGPoint&) const = default;
    CGPoint operator+(CGPoint other) const { return {x + other.x, y + other.y}; }
    CGPoint operator-(CGPoint other) const { return {x - other.x, y - other.y}; }
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    bool operator==(const CGSize&) const = default;
};

struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    bool operator==(const UIEdgeInsets&) const = default;
};

/// The edges and the extents allow for a negative size.
struct PLATFORM_EXPORT CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGPoint origin, CGSize size) : origin(origin), size(size) {}
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height) : origin{x, y}, size{width, height} {}

    /// No rectangle at all: an infinite origin and no size.
    static CGRect null();

    CGFloat minX() const { return std::min(origin.x, origin.x + size.width); }
    CGFloat maxX() const { return std::max(origin.x, origin.x + size.width); }
    CGFloat midX() const { return origin.x + size.width / 2; }
    CGFloat minY() const { return std::min(origin.y, origin.y + size.height); }
    CGFloat maxY() const { return std::max(origin.y, origin.y + size.height); }
    CGFloat midY() const { return origin.y + size.height / 2; }
    CGFloat width() const { return std::max(size.width, -size.width); }
    CGFloat height() const { return std::max(size.height, -size.height); }

    bool isNull() const;
    /// Null, or without width or height.
    bool isEmpty() const;
    /// False when any of the four numbers is infinite or not a number.
    bool isFinite() const;

    /// The left and top edges are inside, the right and bottom edges outside.
    bool contains(CGPoint point) const;
    bool intersects(const CGRect& other) const;
    CGRect inset(const UIEdgeInsets& insets) const;

    bool operator==(const CGRect&) const = default;
};

/// The shortest text that reads back as the number, whatever the locale.
PLATFORM_EXPORT std::string NSStringFromCGFloat(CGFloat number);

/// "{x, y}", whatever the locale.
PLATFORM_EXPORT std::string NSStringFromCGPoint(CGPoint point);

/// The zero point when the text has another form.
PLATFORM_EXPORT CGPoint CGPointFromString(std::string_view text);

} // namespace platform
