/*
 * Converts a screen's theme, minimised or maximised, from and to a file's object. Small helpers
 * treat padding and anchors leniently, while sizes, switches and the border, shadow and corners
 * are required. Encoding writes the resolved title and font, and uses the same keys and forms that
 * decoding reads.
 */
#include "sdk/internal/DataObjects/VScreenSettings.hpp"

#include "sdk/internal/DataObjects/ThemeCoding.hpp"
#include "sdk/internal/DataObjects/VFontInfo.hpp"
#include "sdk/internal/Extensions/UIKit/EdgeInsets.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {
namespace {

// Padding that is absent, null or not an object, such as a plain number, gives default insets. An
// object is decoded as insets, and errors from that are passed on.
UIEdgeInsets decodePadding(const Decoder& screen) {
    const auto padding = screen.memberIfPresent("contentPadding");
    return padding && isObject(*padding) ? padding->decode<UIEdgeInsets>() : UIEdgeInsets();
}

/// A name that is no anchor is dropped.
std::vector<VAnchor> decodeAnchors(const Decoder& names) {
    std::vector<VAnchor> anchors;
    // The list itself must be an array of strings, or decoding throws.
    for (const std::string& name : names.decode<std::vector<std::string>>()) {
        // Order and duplicates are kept: "topLeft", "middle", "topLeft" gives `topLeft` twice. If
        // no name is known, the result is an empty list.
        if (const auto anchor = anchorWithStringValue(name)) {
            anchors.push_back(*anchor);
        }
    }
    return anchors;
}

// Writes names because `decodeAnchors` reads names; the anchor's own `Coding` would write raw
// numbers, which could not be read back here.
Array encodeAnchors(const std::vector<VAnchor>& anchors) {
    Array names;
    for (const VAnchor anchor : anchors) {
        names.emplace_back(description(anchor));
    }
    return names;
}

} // namespace

VScreenSettings::~VScreenSettings() {
    logDeallocation(*this);
}

// The texts, the padding and the font may be absent, and the font then is the system's at 16
// points. The two snap switches, the safe area switch, the proportions, the anchors, the border,
// the shadow and the corners must be present.
std::shared_ptr<const VScreenSettings> VScreenSettings::decode(const Decoder& decoder) {
    return make<VScreenSettings>(Values{
        .titleText = decodeTitleText(decoder),
        .titleColor = decodeOptionalText(decoder, "titleColor"),
        .iconImage = decodeOptionalText(decoder, "iconImage"),
        .iconColor = decodeOptionalText(decoder, "iconColor"),
        .actionImage = decodeOptionalText(decoder, "actionImage"),
        .actionColor = decodeOptionalText(decoder, "actionColor"),
        .shouldAutoComputeSafeArea = decoder.decode<bool>("shouldAutoComputeSafeArea"),
        .contentProportions = decodeSize(decoder.member("contentProportions")),
        .contentPadding = decodePadding(decoder),
        .contentBorder = VBorder::decode(decoder.member("contentBorder")),
        .contentShadow = VShadow::decode(decoder.member("contentShadow")),
        .contentCorners = VClipCorner::decode(decoder.member("contentCorners")),
        .shouldSnapToSource = decoder.decode<bool>("shouldSnapToSource"),
        .shouldSnapToAnchor = decoder.decode<bool>("shouldSnapToAnchor"),
        .supportedAnchors = decodeAnchors(decoder.member("supportedAnchors")),
        .titleFont = decodeTitleFont(decoder, 16),
    });
}

// Border, shadow and corners must not be null here. Anchor names that were dropped in decoding do
// not come back.
Value VScreenSettings::encode() const {
    return Dictionary{
        {"titleText", values_.titleText},
        {"titleColor", values_.titleColor},
        {"iconImage", values_.iconImage},
        {"iconColor", values_.iconColor},
        {"actionImage", values_.actionImage},
        {"actionColor", values_.actionColor},
        {"shouldAutoComputeSafeArea", values_.shouldAutoComputeSafeArea},
        {"contentProportions", encodeSize(values_.contentProportions)},
        {"contentPadding", platform::encode(values_.contentPadding)},
        {"contentBorder", values_.contentBorder->encode()},
        {"contentShadow", values_.contentShadow->encode()},
        {"contentCorners", values_.contentCorners->encode()},
        {"shouldSnapToSource", values_.shouldSnapToSource},
        {"shouldSnapToAnchor", values_.shouldSnapToAnchor},
        {"supportedAnchors", encodeAnchors(values_.supportedAnchors)},
        {"titleFont", make<VFontInfo>(values_.titleFont)->encode()},
    };
}

} // namespace vosket
