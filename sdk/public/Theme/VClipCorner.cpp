/*
 * Keeps the rounded corners as one set, which the four flags of the theme format are read into and
 * written from. The constructor and the single-corner setters go through the same helper, and no
 * flag is stored apart from the set.
 */
#include "sdk/public/Theme/VClipCorner.hpp"

#include "sdk/internal/DataObjects/ThemeCoding.hpp"
#include "sdk/internal/Extensions/CoreAnimation/CornerMask.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VClipCorner::VClipCorner(bool active, CGFloat radius, bool clipTopLeft, bool clipTopRight, bool clipBottomLeft,
                         bool clipBottomRight)
    : VUIAttribute(active), radius_(radius) {
    // The set starts with all four corners, so a false flag takes its corner out and a true one
    // changes nothing.
    setShouldClipTopLeft(clipTopLeft);
    setShouldClipTopRight(clipTopRight);
    setShouldClipBottomLeft(clipBottomLeft);
    setShouldClipBottomRight(clipBottomRight);
}

VClipCorner::~VClipCorner() {
    logDeallocation(*this);
}

std::shared_ptr<const VClipCorner> VClipCorner::decode(const Decoder& decoder) {
    if (!isObject(decoder)) {
        return make<VClipCorner>(false);
    }
    // A missing flag counts as false, though the constructor's default is true: {"radius": 8,
    // "clipTopLeft": true} rounds the top left corner alone.
    const auto flag = [&](std::string_view key) { return decoder.decodeIfPresent<bool>(key).value_or(false); };
    const auto radius = decoder.decode<CGFloat>("radius");
    const bool topLeft = flag("clipTopLeft");
    const bool topRight = flag("clipTopRight");
    const bool bottomLeft = flag("clipBottomLeft");
    const bool bottomRight = flag("clipBottomRight");
    decodeActive(decoder); // Only its type is checked.
    return make<VClipCorner>(true, radius, topLeft, topRight, bottomLeft, bottomRight);
}

Value VClipCorner::encode() const {
    return encodeWithActive({
        {"clipTopLeft", shouldClipTopLeft()},
        {"clipTopRight", shouldClipTopRight()},
        {"clipBottomLeft", shouldClipBottomLeft()},
        {"clipBottomRight", shouldClipBottomRight()},
        {"radius", radius_},
    });
}

CACornerMask VClipCorner::maskedCorners() const {
    return v_cornerMask(corners_);
}

void VClipCorner::setOrRemove(UIRectCorner corner, bool clipped) {
    // The other corners stay as they are.
    corners_ = clipped ? corners_ | corner : without(corners_, corner);
}

} // namespace vosket
