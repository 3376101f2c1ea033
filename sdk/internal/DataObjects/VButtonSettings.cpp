/*
 * Converts a button's theme from and to a file's object. Decoding resolves the title to localised
 * text and the font to a usable one, and encoding writes those resolved values rather than what
 * the file first said.
 */
#include "sdk/internal/DataObjects/VButtonSettings.hpp"

#include "sdk/internal/DataObjects/ThemeCoding.hpp"
#include "sdk/internal/DataObjects/VFontInfo.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VButtonSettings::~VButtonSettings() {
    logDeallocation(*this);
}

// Only `titleText` and `titleFont` may be absent, the font then being the system's at 16 points.
// The other keys are required, and the first fault throws before an object is made.
std::shared_ptr<const VButtonSettings> VButtonSettings::decode(const Decoder& decoder) {
    return make<VButtonSettings>(Values{
        .titleText = decodeTitleText(decoder),
        .titleColor = decoder.decode<std::string>("titleColor"),
        .iconImage = decoder.decode<std::string>("iconImage"),
        .iconColor = decoder.decode<std::string>("iconColor"),
        .contentBorder = VBorder::decode(decoder.member("contentBorder")),
        .contentShadow = VShadow::decode(decoder.member("contentShadow")),
        .contentCorners = VClipCorner::decode(decoder.member("contentCorners")),
        .titleFont = decodeTitleFont(decoder, 16),
    });
}

// The border, shadow and corners are dereferenced unchecked, so none of them may be null.
Value VButtonSettings::encode() const {
    return Dictionary{
        {"titleText", values_.titleText},
        {"titleColor", values_.titleColor},
        {"iconImage", values_.iconImage},
        {"iconColor", values_.iconColor},
        {"contentBorder", values_.contentBorder->encode()},
        {"contentShadow", values_.contentShadow->encode()},
        {"contentCorners", values_.contentCorners->encode()},
        {"titleFont", make<VFontInfo>(values_.titleFont)->encode()},
    };
}

} // namespace vosket
