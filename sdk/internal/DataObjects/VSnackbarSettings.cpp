/*
 * Converts the snackbar's theme from and to a file's object. Unlike the button and the screens, it
 * requires no key at all, so even an empty object decodes.
 */
#include "sdk/internal/DataObjects/VSnackbarSettings.hpp"

#include "sdk/internal/DataObjects/ThemeCoding.hpp"
#include "sdk/internal/DataObjects/VFontInfo.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VSnackbarSettings::~VSnackbarSettings() {
    logDeallocation(*this);
}

// Absent or null colours take the defaults given here, and the system font is 12 points. A key
// that holds the wrong type still throws.
std::shared_ptr<const VSnackbarSettings> VSnackbarSettings::decode(const Decoder& decoder) {
    return make<VSnackbarSettings>(Values{
        .titleText = decodeTitleText(decoder),
        .titleColor = decodeOptionalText(decoder, "titleColor", "#FFFFFFFF"),
        .iconImage = decodeOptionalText(decoder, "iconImage"),
        .iconColor = decodeOptionalText(decoder, "iconColor", "#FFFFFFFF"),
        .backgroundColor = decodeOptionalText(decoder, "backgroundColor", "#FF3335FF"),
        .titleFont = decodeTitleFont(decoder, 12),
    });
}

// Defaults filled in by decoding are written out like any other value.
Value VSnackbarSettings::encode() const {
    return Dictionary{
        {"titleText", values_.titleText},
        {"titleColor", values_.titleColor},
        {"iconImage", values_.iconImage},
        {"iconColor", values_.iconColor},
        {"backgroundColor", values_.backgroundColor},
        {"titleFont", make<VFontInfo>(values_.titleFont)->encode()},
    };
}

} // namespace vosket
