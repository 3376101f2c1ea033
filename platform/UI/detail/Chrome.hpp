#pragma once

#include "platform/UI/Animation.hpp"
#include "platform/UI/UIColor.hpp"

/// What bars, alerts and the transitions between screens have in common.
namespace platform::detail::chrome {

inline constexpr UIColor background = UIColor::white();
inline constexpr UIColor text = UIColor::rgb(0x16181D);
inline constexpr UIColor secondaryText = UIColor::rgb(0x6B7280);
inline constexpr UIColor hairline = UIColor::rgb(0xE5E7EB);
inline constexpr UIColor shade = UIColor::black().withAlphaComponent(0.3);

inline constexpr UIViewAnimation transition{.duration = 0.3, .options = UIViewAnimationOptions::curveEaseOut};

} // namespace platform::detail::chrome
