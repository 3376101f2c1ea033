#include "sdk/internal/Extensions/UIKit/Color.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace vosket {
namespace {

constexpr std::string_view hexDigits = "0123456789ABCDEF";

/// Unicode's white space and line breaks, in UTF-8.
constexpr std::array<std::string_view, 25> whiteSpace = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

/// The size of the white space that the text starts with, or ends with.
std::size_t spaceSize(std::string_view text, bool atEnd) {
    const auto space = std::ranges::find_if(
        whiteSpace, [&](std::string_view each) { return atEnd ? text.ends_with(each) : text.starts_with(each); });
    return space != whiteSpace.end() ? space->size() : 0;
}

std::string_view withoutLeadingSpace(std::string_view text) {
    while (const std::size_t size = spaceSize(text, false)) {
        text.remove_prefix(size);
    }
    return text;
}

std::string_view withoutTrailingSpace(std::string_view text) {
    while (const std::size_t size = spaceSize(text, true)) {
        text.remove_suffix(size);
    }
    return text;
}

std::string_view trimmed(std::string_view text) {
    return withoutLeadingSpace(withoutTrailingSpace(text));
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
