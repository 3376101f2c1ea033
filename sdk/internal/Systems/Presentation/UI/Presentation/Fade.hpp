#pragma once

#include "platform/UI/Geometry.hpp"
#include "sdk/internal/Namespace.hpp"

#include <array>

namespace vosket {

/// One keyframe of the fade that the dimming view and the card's faces share.
struct FadeStep {
    double relativeStart;
    double relativeDuration;
    CGFloat comingAlpha;
    CGFloat leavingAlpha;
};

inline constexpr double fadeDuration = 0.4;
inline constexpr std::array fadeSteps{
    FadeStep{0.0, 0.3, 0.3, 0.7},
    FadeStep{0.3, 0.4, 0.7, 0.4},
    FadeStep{0.7, 0.3, 1.0, 0.0},
};

} // namespace vosket
