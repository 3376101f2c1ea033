/*
 * Shared helpers with which the theme objects read and write colours, sizes, texts and fonts.
 * Required values throw when they are missing, while optional ones fall back to a default.
 */
#include "sdk/internal/DataObjects/ThemeCoding.hpp"

#include "sdk/internal/DataObjects/VFontInfo.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/Extensions/UIKit/Font.hpp"
#include "sdk/internal/FrameworkBundle.hpp"

namespace vosket {

// Only text that cannot be parsed turns black; a value that is not text at all still throws.
UIColor decodeColor(const Decoder& decoder) {
    return v_colorWithHex(decoder.decode<std::string>()).value_or(UIColor::black());
}

CGSize decodeSize(const Decoder& decoder) {
    return {decoder.decode<CGFloat>("width"), decoder.decode<CGFloat>("height")};
}

Value encodeSize(CGSize size) {
    return Dictionary{{"width", size.width}, {"height", size.height}};
}

std::string decodeOptionalText(const Decoder& part, std::string_view key, const char* absent) {
    return part.decodeIfPresent<std::string>(key).value_or(absent);
}

std::string decodeTitleText(const Decoder& part) {
    return frameworkBundle().localizedString(decodeOptionalText(part, "titleText"));
}

// An absent font is forgiven, but one that is present without a readable name or size throws from
// `VFontInfo::decode`.
UIFont decodeTitleFont(const Decoder& part, CGFloat systemFontSize) {
    const auto font = part.memberIfPresent("titleFont");
    return v_fontWithFontInfo(font ? VFontInfo::decode(*font) : nullptr).value_or(UIFont::systemFont(systemFontSize));
}

} // namespace vosket
