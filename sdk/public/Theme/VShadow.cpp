/*
 * Reads a shadow from a theme and writes it back under the same four names, while the base class
 * adds the switch.
 */
#include "sdk/public/Theme/VShadow.hpp"

#include "sdk/internal/DataObjects/ThemeCoding.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VShadow::VShadow(bool active, float opacity, CGSize offset, CGFloat radius, UIColor color)
    : VUIAttribute(active), opacity_(opacity), offset_(offset), radius_(radius), color_(color) {}

VShadow::~VShadow() {
    logDeallocation(*this);
}

std::shared_ptr<const VShadow> VShadow::decode(const Decoder& decoder) {
    if (!isObject(decoder)) {
        return make<VShadow>(false);
    }
    // These reads run in order, so with several faulty entries the first one decides the error;
    // "active" is checked last.
    const auto opacity = decoder.decode<float>("opacity");
    const auto radius = decoder.decode<CGFloat>("radius");
    const CGSize offset = decodeSize(decoder.member("offset"));
    const UIColor color = decodeColor(decoder.member("color"));
    return make<VShadow>(decodeActive(decoder), opacity, offset, radius, color);
}

Value VShadow::encode() const {
    // The cast to double is exact: an opacity of 0.1f becomes about 0.1000000015, not 0.1.
    return encodeWithActive({
        {"opacity", static_cast<double>(opacity_)},
        {"offset", encodeSize(offset_)},
        {"radius", radius_},
        {"color", v_hexString(color_)},
    });
}

} // namespace vosket
