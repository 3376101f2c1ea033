#pragma once

#include "platform/UI/UIColor.hpp"

// Where things are in the shop's window at its first size, and the pixels by which the tests know them.

namespace journey {

using platform::CGPoint;
using platform::UIColor;

struct Sight {
    UIColor color;
    CGPoint point;

    constexpr Sight at(CGPoint other) const { return {color, other}; }
};

inline constexpr UIColor indigo = UIColor::rgb(0x4F46E5);
inline constexpr UIColor paper = UIColor::rgb(0xF7F5F1);
inline constexpr UIColor lampBackdrop = UIColor::rgb(0xDDE9E4);
inline constexpr UIColor mugBackdrop = UIColor::rgb(0xFBE6D8);

namespace shop {

inline constexpr CGPoint lampRow{200, 90};
inline constexpr CGPoint saveLamp{320, 144};
inline constexpr CGPoint saveMug{320, 272};
inline constexpr CGPoint saveProduct{318, 100};
inline constexpr CGPoint mainButton{195, 800};

inline constexpr Sight list{lampBackdrop, {30, 116}};
/// The border of the first row's button, in the colour of the shop's theme.
inline constexpr Sight buttons{UIColor::rgb(0xB9D3CD), {320, 126}};
inline constexpr Sight noButtons{UIColor::white(), buttons.point};
inline constexpr Sight lampScreen{lampBackdrop, {365, 450}};
inline constexpr Sight mugScreen{mugBackdrop, lampScreen.point};
/// The alert's button, over the dimmed checkout.
inline constexpr Sight keepShopping{UIColor::white(), {195, 486}};

} // namespace shop

namespace card {

inline constexpr CGPoint minimizeControl{348, 94};

/// The icon of the small face, in the corner in which that starts.
inline constexpr Sight small{indigo, {52, 705}};
/// The page's share button.
inline constexpr Sight large{indigo, {215, 738}};
inline constexpr Sight largeInLandscape{indigo, {650, 328}};

} // namespace card

namespace page {

inline constexpr CGPoint leave{340, 132};
/// In the picture of the first row, while there is no notice above it.
inline constexpr CGPoint firstRow{33, 209};
/// The same below two notices.
inline constexpr CGPoint firstRowBelowNotices{33, 355};

/// The upper edge of the menu of routes.
inline constexpr Sight routes{UIColor::rgb(0xECEDF3), {260, 494}};
inline constexpr CGPoint emailRoute{260, 561};
inline constexpr CGPoint telegramRoute{260, 641};

} // namespace page

} // namespace journey
