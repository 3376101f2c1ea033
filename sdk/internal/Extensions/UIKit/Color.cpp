#include "sdk/internal/Extensions/UIKit/Color.hpp"

#include <charconv>

namespace vosket {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr std::string_view hexDigits = "0123456789ABCDEF";

std::string_view withoutLeadingSpace(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(whiteSpace), text.size()));
}

std::string_view trimmed(std::string_view text) {
    return withoutLeadingSpace(text.substr(0, text.find_last_not_of(whiteSpace) + 1));
}

std::ptrdiff_t characterCount(std::string_view text) {
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

/// The hexadecimal number that the text starts with, after an optional "0x". What follows it is ignored.
std::optional<std::uint32_t> leadingNumber(std::string_view text) {
    text = withoutLeadingSpace(text);
    const bool hasPrefix = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(hasPrefix ? 2 : 0);
    std::uint32_t number = 0;
    const bool hasDigits = std::from_chars(text.data(), text.data() + text.size(), number, 16).ec == std::errc{};
    return hasDigits || hasPrefix ? std::optional(number) : std::nullopt;
}

std::string hexByte(CGFloat component) {
    const auto byte = component > 0 ? static_cast<std::size_t>(std::min(component, 1.0) * 255) : 0;
    return {hexDigits[byte / 16], hexDigits[byte % 16]};
}

} // namespace

std::optional<UIColor> v_colorWithHex(std::optional<std::string_view> hex, CGFloat alpha) {
    std::string digits(trimmed(hex.value_or("")));
    std::erase(digits, '#');
    const auto number = leadingNumber(digits);
    if (!number) {
        return std::nullopt;
    }
    switch (characterCount(digits)) {
    case 6:
        return UIColor::rgb(*number).withAlphaComponent(alpha);
    case 8:
        return UIColor::rgb(*number >> 8).withAlphaComponent((*number & 0xFF) / 255.0);
    default:
        return std::nullopt;
    }
}

std::string v_hexString(UIColor color) {
    const std::string opaque = "#" + hexByte(color.red) + hexByte(color.green) + hexByte(color.blue);
    return color.alpha == 1 ? opaque : opaque + hexByte(color.alpha);
}

} // namespace vosket
