/*
 * Checks small value conversions with literal numbers: colours to and from hex text, arithmetic on
 * rectangles and insets, insets through the decoder, and corner sets in both directions. The tests
 * share no state.
 */
#include "sdk/internal/Extensions/CoreAnimation/CornerMask.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/Extensions/UIKit/EdgeInsets.hpp"
#include "sdk/internal/Extensions/UIKit/Geometry.hpp"

#include <gtest/gtest.h>

namespace vosket {
namespace {

TEST(Color, IsReadFromHexText) {
    // Six digits take the alpha passed in, eight bring their own. A "#" is dropped wherever it
    // stands, and Unicode spaces are trimmed. Length counts characters, not bytes, so "12éé56" has
    // six. Reading stops at the first bad digit: "12GG56" gives 0x12, or 18, which lands in blue.
    // "0x00ff00" has eight characters, so its value is read with alpha last: blue 255, alpha 0.
    const std::vector<std::pair<const char*, UIColor>> cases{
        {"#FF0000", {1, 0, 0, 0.5}},         {"  #00ff00\n", {0, 1, 0, 0.5}},
        {"FF#0000", {1, 0, 0, 0.5}},         {"#FF000080", {1, 0, 0, 128 / 255.0}},
        {"12GG56", {0, 0, 18 / 255.0, 0.5}}, {"12éé56", {0, 0, 18 / 255.0, 0.5}},
        {"0x00ff00", {0, 0, 1, 0}},          {"\u00A0\u2028#0000FF\u3000\u0085", {0, 0, 1, 0.5}},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(v_colorWithHex(text, 0.5), color) << text;
    }
    // Short forms such as "#FFF" are refused. The last text fails because a zero width space is
    // not trimmed and makes seven characters.
    for (const char* text :
         {"", " ", "#", "#FFF", "#FFFF", "#FFFFF", "#FFFFFFF", "#FFFFFFFFF", "ZZZZZZ", "-12345", "#FF0000\u200B"}) {
        EXPECT_FALSE(v_colorWithHex(text)) << text;
    }
    EXPECT_FALSE(v_colorWithHex(std::nullopt));
}

TEST(Color, IsWrittenSoThatEveryByteReadsBack) {
    // A full alpha is left out of the text.
    EXPECT_EQ(v_hexString(*v_colorWithHex("0a1b2cFF")), "#0A1B2C");
    // Half of 255 is 127.5, which is cut to 7F, not rounded up to 80.
    EXPECT_EQ(v_hexString(UIColor::white().withAlphaComponent(0.5)), "#FFFFFF7F");
    // Components outside 0 to 1 are clamped to 00 or FF.
    EXPECT_EQ(v_hexString({-1, 2, 0, 1}), "#00FF00");
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        // Multiplying repeats the byte in red, green and blue, so 0x80 gives 0x808080.
        const UIColor color = UIColor::rgb(byte * 0x010101).withAlphaComponent(byte / 255.0);
        EXPECT_EQ(v_colorWithHex(v_hexString(color)), color);
    }
}

TEST(Geometry, RelatesRectanglesAndInsets) {
    // Bottom is 100 - 20 - 60 = 20 and right is 100 - 10 - 50 = 40.
    EXPECT_EQ(v_edgeInsetsTo({0, 0, 100, 100}, {10, 20, 50, 60}), (UIEdgeInsets{20, 10, 20, 40}));
    // A negative size spans the same area from the opposite corner, so the insets must be the
    // same.
    EXPECT_EQ(v_edgeInsetsTo({100, 100, -100, -100}, {10, 20, 50, 60}), (UIEdgeInsets{20, 10, 20, 40}));
    EXPECT_EQ(v_rectWithCenter({50, 50}, {20, 10}), CGRect(40, 45, 20, 10));
    EXPECT_EQ(v_sumInsets({1, 2, 3, 4}, {10, 20, 30, 40}), (UIEdgeInsets{11, 22, 33, 44}));
    EXPECT_EQ(v_subInsets({1, 2, 3, 4}, {10, 20, 30, 40}), (UIEdgeInsets{-9, -18, -27, -36}));
}

TEST(Geometry, InsetsNeedAllFourKeys) {
    const Value whole = encode(UIEdgeInsets{1, 2, 3, 4});
    EXPECT_EQ(whole["left"], Value(2));
    EXPECT_EQ(Decoder(whole).decode<UIEdgeInsets>(), (UIEdgeInsets{1, 2, 3, 4}));
    const Value partial = Dictionary{{"top", 1}, {"left", 2}, {"bottom", 3}};
    EXPECT_THROW(Decoder(partial).decode<UIEdgeInsets>(), DecodingError);
}

TEST(Corners, ConvertCornerByCorner) {
    const auto mask = CACornerMask::layerMaxXMinYCorner | CACornerMask::layerMaxXMaxYCorner;
    EXPECT_EQ(v_cornerMask(UIRectCorner::topRight | UIRectCorner::bottomRight), mask);
    EXPECT_EQ(toRectCorner(mask), UIRectCorner::topRight | UIRectCorner::bottomRight);
    EXPECT_EQ(v_cornerMask(UIRectCorner::allCorners), CACornerMask::all);
}

} // namespace
} // namespace vosket
