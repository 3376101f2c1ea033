#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/Runtime/OptionSet.hpp"

#include <cstdint>
#include <functional>

namespace platform {

/// Without a curve among them, an animation eases in and out.
enum class UIViewAnimationOptions : std::uint32_t {
    layoutSubviews = 1,
    allowUserInteraction = 2,
    beginFromCurrentState = 4,
    /// Keyframes are joined by a smooth curve, not by straight lines.
    calculationModeCubic = 0xC00,
    curveEaseInOut = 0,
    curveEaseIn = 0x10000,
    curveEaseOut = 0x20000,
    curveLinear = 0x30000,
};

template <>
inline constexpr bool isOptionSet<UIViewAnimationOptions> = true;

struct UIViewAnimation {
    TimeInterval duration = 0;
    TimeInterval delay = 0;
    UIViewAnimationOptions options{};
};

/// `finished` is false when another animation replaced this one.
using AnimationCompletion = std::function<void(bool finished)>;

} // namespace platform
