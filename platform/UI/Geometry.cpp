/*
 * Implements the rectangle tests and the conversions between geometry and text. A null rectangle
 * is marked by an infinite origin, and the emptiness and intersection tests build on that mark.
 * Points are written as `{x, y}` and read back by `Scanner`, which consumes the text piece by
 * piece.
 */
#include "platform/UI/Geometry.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

/// Reads a text from left to right, skipping spaces.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool skip(char symbol) {
        skipSpaces();
        const bool found = rest_.starts_with(symbol);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool read(CGFloat& number) {
        skipSpaces();
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        rest_.remove_prefix(end - rest_.data());
        // `from_chars` also accepts "inf" and "nan", which are refused here.
        return error == std::errc{} && std::isfinite(number);
    }

private:
    // With nothing but spaces left the search gives `npos`, which `min` cuts to the remaining
    // length; removing more than that is undefined.
    void skipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    std::string_view rest_;
};

} // namespace

CGRect CGRect::null() {
    constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();
    return {infinity, infinity, 0, 0};
}

bool CGRect::isNull() const {
    return origin.x == null().origin.x || origin.y == null().origin.y;
}

bool CGRect::isEmpty() const {
    return isNull() || size.width == 0 || size.height == 0;
}

bool CGRect::isFinite() const {
    return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(size.width) &&
           std::isfinite(size.height);
}

bool CGRect::contains(CGPoint point) const {
    // The right and bottom edges are outside, so two rectangles that share an edge do not both
    // contain a point on it.
    return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

bool CGRect::intersects(const CGRect& other) const {
    // Without the tests for emptiness, a rectangle of no width inside another would pass the
    // comparisons. Rectangles that only touch do not intersect.
    return !isEmpty() && !other.isEmpty() && minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() &&
           other.minY() < maxY();
}

CGRect CGRect::inset(const UIEdgeInsets& insets) const {
    return {minX() + insets.left, minY() + insets.top, width() - insets.left - insets.right,
            height() - insets.top - insets.bottom};
}

std::string NSStringFromCGFloat(CGFloat number) {
    std::array<char, 32> digits{};
    // Without a format, `to_chars` writes the shortest text that reads back as the same number,
    // which fits in 32 characters.
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

std::string NSStringFromCGPoint(CGPoint point) {
    return "{" + NSStringFromCGFloat(point.x) + ", " + NSStringFromCGFloat(point.y) + "}";
}

CGPoint CGPointFromString(std::string_view text) {
    Scanner scanner(text);
    CGPoint point;
    const bool isWellFormed =
        scanner.skip('{') && scanner.read(point.x) && scanner.skip(',') && scanner.read(point.y) && scanner.skip('}');
    // A failure midway may leave `point` half filled, as "{3, x}" does with x = 3, so the zero
    // point is returned instead.
    return isWellFormed ? point : CGPoint{};
}

} // namespace platform
