/*
 * Makes the card control known to the runtime, so that its settings and view methods can be
 * reached by name. A property name is tied to a getter and a setter, a method name to one member
 * function. Where that member is virtual, a call by name runs a subclass's override, just as a
 * direct call does.
 */
#include "sdk/public/UI/VCardControl.hpp"

#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

Class& _VCardControl::staticClass() {
    using Self = _VCardControl;
    // Built once, on the first call, even if several threads ask together. "shapeCorners" is
    // another name for "clipedCorners", and the four "shouldClip" properties each change one
    // corner of that value: with top left and top right set, turning "shouldClipTopLeft" off
    // leaves top right, and lays the card out at once.
    static Class& cls =
        ClassBuilder<Self, _VControl>()
            .initializer<CGRect>("initWithFrame:")
            .initializer<NSCoder>("initWithCoder:")
            .property("contentColorEnabled", &Self::contentColorEnabled, &Self::setContentColorEnabled)
            .property("contentColor", &Self::contentColor, &Self::setContentColor)
            .property("isBorderEnabled", &Self::isBorderEnabled, &Self::setIsBorderEnabled)
            .property("borderWidth", &Self::borderWidth, &Self::setBorderWidth)
            .property("borderColor", &Self::borderColor, &Self::setBorderColor)
            .property("isShadowEnabled", &Self::isShadowEnabled, &Self::setIsShadowEnabled)
            .property("shadowRadius", &Self::shadowRadius, &Self::setShadowRadius)
            .property("shadowOpacity", &Self::shadowOpacity, &Self::setShadowOpacity)
            .property("shadowOffset", &Self::shadowOffset, &Self::setShadowOffset)
            .property("shadowColor", &Self::shadowColor, &Self::setShadowColor)
            .property("isShapeEnabled", &Self::isShapeEnabled, &Self::setIsShapeEnabled)
            .property("shapeRadius", &Self::shapeRadius, &Self::setShapeRadius)
            .property("clipedCorners", &Self::clipedCorners, &Self::setClipedCorners)
            .property("shapeCorners", &Self::shapeCorners, &Self::setShapeCorners)
            .property("shouldClipTopLeft", &Self::shouldClipTopLeft, &Self::setShouldClipTopLeft)
            .property("shouldClipTopRight", &Self::shouldClipTopRight, &Self::setShouldClipTopRight)
            .property("shouldClipBottomLeft", &Self::shouldClipBottomLeft, &Self::setShouldClipBottomLeft)
            .property("shouldClipBottomRight", &Self::shouldClipBottomRight, &Self::setShouldClipBottomRight)
            .method("awakeFromNib", &Self::awakeFromNib)
            .method("addSubview:", &Self::addSubview)
            .method("hasSubview:", &Self::hasSubview)
            .method("layoutSubviews", &Self::layoutSubviews)
            .method("applyViewSettings", &Self::applyViewSettings)
            .method("clearViewSettings", &Self::clearViewSettings)
            .build();
    return cls;
}

// The control is still whole here, since its members and bases are destroyed after this body.
_VCardControl::~_VCardControl() {
    logDeallocation(*this);
}

} // namespace vosket
