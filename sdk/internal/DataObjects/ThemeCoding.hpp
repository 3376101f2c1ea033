#pragma once

#include "platform/Foundation/Coding.hpp"
#include "platform/UI/UIColor.hpp"
#include "platform/UI/UIFont.hpp"
#include "sdk/internal/Namespace.hpp"

// What the objects of a theme file have in common. The decoding functions throw `DecodingError`.

namespace vosket {

inline bool isObject(const Decoder& decoder) {
    return decoder.value().asDictionary() != nullptr;
}

/// Hex text. A text that is no colour gives black.
UIColor decodeColor(const Decoder& decoder);

CGSize decodeSize(const Decoder& decoder);
Value encodeSize(CGSize size);

/// The text under a key of the part, or `absent` when there is none or null.
std::string decodeOptionalText(const Decoder& part, std::string_view key, const char* absent = "");

/// The part's optional "titleText", localised.
std::string decodeTitleText(const Decoder& part);

/// The part's "titleFont". When it names none that is installed, the system font of the given size.
UIFont decodeTitleFont(const Decoder& part, CGFloat systemFontSize);

} // namespace vosket
