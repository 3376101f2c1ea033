/*
 * Stores a layer's look and asks its view to redraw when a value really changes. The setters here
 * end in `change()`, which compares before it assigns. The corner radius also passes through
 * `Motion`, both when it is set and when its value on the screen is read.
 */
#include "platform/UI/CALayer.hpp"

#include "platform/UI/detail/animation/Motion.hpp"

#include <cmath>

namespace platform {

template <class T>
[[gnu::visibility("hidden")]] void CALayer::change(T& property, const T& value) {
    if (property != value) {
        property = value;
        view_.setNeedsDisplay();
    }
}

void CALayer::setCornerRadius(CGFloat radius) {
    // NaN differs from itself, so a stored NaN would make every later set count as a change.
    radius = std::isfinite(radius) ? radius : 0;
    // Must run before `change()`, while `cornerRadius_` still holds the old value.
    animation::Motion::willSet(view_, animation::Property::cornerRadius, cornerRadius_, radius);
    change(cornerRadius_, radius);
}

CGFloat CALayer::presentationCornerRadius() const {
    return animation::Motion::presented(view_, animation::Property::cornerRadius, cornerRadius_);
}

void CALayer::setBackgroundColor(std::optional<UIColor> color) {
    change(backgroundColor_, color);
}

void CALayer::setMaskedCorners(CACornerMask corners) {
    change(maskedCorners_, corners);
}

void CALayer::setMasksToBounds(bool masks) {
    change(masksToBounds_, masks);
}

void CALayer::setBorderWidth(CGFloat width) {
    change(borderWidth_, width);
}

void CALayer::setBorderColor(UIColor color) {
    change(borderColor_, color);
}

void CALayer::setShadowOpacity(float opacity) {
    change(shadowOpacity_, opacity);
}

void CALayer::setShadowOffset(CGSize offset) {
    change(shadowOffset_, offset);
}

void CALayer::setShadowRadius(CGFloat radius) {
    change(shadowRadius_, radius);
}

void CALayer::setShadowColor(UIColor color) {
    change(shadowColor_, color);
}

void CALayer::setShadowPath(std::optional<UIBezierPath> path) {
    change(shadowPath_, path);
}

} // namespace platform
