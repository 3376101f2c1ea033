/*
 * Reads a border from a theme and writes it back, with the shared switch handled by the base
 * class.
 */
#include "sdk/public/Theme/VBorder.hpp"

#include "sdk/internal/DataObjects/ThemeCoding.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VBorder::VBorder(bool active, CGFloat width, UIColor color) : VUIAttribute(active), width_(width), color_(color) {}

VBorder::~VBorder() {
    logDeallocation(*this);
}

std::shared_ptr<const VBorder> VBorder::decode(const Decoder& decoder) {
    if (!isObject(decoder)) {
        // Width 0 and the clear colour come from the constructor's defaults.
        return make<VBorder>(false);
    }
    const UIColor color = decodeColor(decoder.member("color"));
    const auto width = decoder.decode<CGFloat>("width");
    // Without an "active" entry the border is on.
    return make<VBorder>(decodeActive(decoder), width, color);
}

Value VBorder::encode() const {
    return encodeWithActive({{"width", width_}, {"color", v_hexString(color_)}});
}

} // namespace vosket
