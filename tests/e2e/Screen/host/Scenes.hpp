#pragma once

#include "platform/UI/UIView.hpp"

/// What the host can show, and where. Each scene prints what happens to it.
namespace scenes {

using platform::CGPoint;
using platform::CGRect;
using platform::UIColor;

inline constexpr UIColor white = UIColor::white();
inline constexpr UIColor red = UIColor::rgb(0xFF0000);
inline constexpr UIColor green = UIColor::rgb(0x00FF00);
inline constexpr UIColor blue = UIColor::rgb(0x0000FF);

/// The centre of one of the buttons along the bottom, which a scene numbers by an enumeration.
constexpr CGPoint button(auto action) {
    return {40.0 + 70 * static_cast<int>(action), 800};
}

namespace drawing {

enum class Action { slide, openLinks };

/// Blue, with a red border of 6, its top left and bottom right corners rounded by 40, and a shadow 30 below it.
/// It can be dragged.
inline constexpr CGRect card{40, 60, 200, 120};
/// The left half of the image is green; the second one is a template with a red tint.
inline constexpr CGRect image{280, 60, 80, 40};
inline constexpr CGRect tintedImage{280, 120, 80, 40};
/// Green, with red content from 300 points down.
inline constexpr CGRect scroller{40, 600, 300, 120};

void build(platform::UIView& screen);

} // namespace drawing

namespace widgets {

enum class Action { fadeLower, growLower, copy, removeUpper };

/// A green widget with rounded corners, of which a blue widget and a red view each cover a part.
inline constexpr CGRect lower{20, 100, 300, 200};
inline constexpr CGRect grownLower{10, 50, 360, 400};
inline constexpr CGRect upper{220, 240, 150, 100};
inline constexpr CGRect cover{40, 240, 80, 40};
inline constexpr CGRect entry{20, 600, 300, 40};

void build(platform::UIView& screen);

} // namespace widgets

void addButton(platform::UIView& screen, CGPoint center, std::function<void()> action);

} // namespace scenes
