/*
 * Bounds every number on its way to the target canvas. The helpers clamp lengths, radii and colour
 * components and turn NaN into 0, and the drawing calls first ask shows() whether anything would
 * be visible.
 */
#include "platform/UI/detail/SafeCanvas.hpp"

#include <cmath>

namespace platform {
namespace {

/// A backend may work in single precision, or in fixed point.
constexpr CGFloat largestLength = 4e6;
/// The cost of a blur grows with its radius.
constexpr CGFloat largestShadowRadius = 200;

// NaN needs its own test, since std::clamp would hand it through: all comparisons with it are
// false.
CGFloat within(CGFloat number, CGFloat least, CGFloat most) {
    return std::isnan(number) ? 0 : std::clamp(number, least, most);
}

CGFloat coordinate(CGFloat number) {
    return within(number, -largestLength, largestLength);
}

CGFloat halfOfShorterSide(const CGRect& rect) {
    return std::min(rect.width(), rect.height()) / 2;
}

CGRect safe(const CGRect& rect) {
    return {coordinate(rect.minX()), coordinate(rect.minY()), coordinate(rect.width()), coordinate(rect.height())};
}

UIBezierPath safe(const UIBezierPath& shape) {
    const CGRect rect = safe(shape.rect);
    // A radius of 50 on a rectangle of 40 by 20 becomes 10, half of the shorter side.
    return {rect, shape.roundedCorners, within(shape.cornerRadius, 0, halfOfShorterSide(rect))};
}

UIColor safe(UIColor color) {
    return {within(color.red, 0, 1), within(color.green, 0, 1), within(color.blue, 0, 1), within(color.alpha, 0, 1)};
}

// The rectangle is tested after clamping, when a NaN width has already become 0. A NaN alpha fails
// the comparison, so nothing is drawn.
bool shows(const CGRect& rect, UIColor color = UIColor::black()) {
    return color.alpha > 0 && !safe(rect).isEmpty();
}

} // namespace

void SafeCanvas::pushTranslation(CGPoint offset) {
    target_.pushTranslation({coordinate(offset.x), coordinate(offset.y)});
}

void SafeCanvas::pushOpacity(CGFloat opacity) {
    target_.pushOpacity(within(opacity, 0, 1));
}

void SafeCanvas::pushClip(const UIBezierPath& shape) {
    // Passed on even for an empty shape, because pop() is always forwarded and must find its push.
    target_.pushClip(safe(shape));
}

void SafeCanvas::fill(const UIBezierPath& shape, UIColor color) {
    if (shows(shape.rect, color)) {
        target_.fill(safe(shape), safe(color));
    }
}

void SafeCanvas::drawBorder(const UIBezierPath& shape, CGFloat width, UIColor color) {
    if (shows(shape.rect, color) && width > 0) {
        // On a rectangle of 100 by 8 the border is at most 4 wide. A NaN width has failed the test
        // above.
        target_.drawBorder(safe(shape), std::min(width, halfOfShorterSide(safe(shape.rect))), safe(color));
    }
}

void SafeCanvas::drawShadow(const UIBezierPath& shape, CGSize offset, CGFloat radius, UIColor color) {
    if (shows(shape.rect, color)) {
        target_.drawShadow(safe(shape), {coordinate(offset.width), coordinate(offset.height)},
                           within(radius, 0, largestShadowRadius), safe(color));
    }
}

void SafeCanvas::drawText(const Text& text, const CGRect& rect) {
    if (shows(rect, text.color)) {
        Text safeText = text;
        safeText.color = safe(text.color);
        target_.drawText(safeText, safe(rect));
    }
}

void SafeCanvas::drawImage(const UIImage& image, const CGRect& rect, std::optional<UIColor> tint) {
    if (shows(rect)) {
        target_.drawImage(image, safe(rect), tint ? std::optional(safe(*tint)) : std::nullopt);
    }
}

} // namespace platform
