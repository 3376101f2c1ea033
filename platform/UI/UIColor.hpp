/*
 * A plain colour value that can be built and compared at compile time.
 */
#pragma once

#include "platform/UI/Geometry.hpp"

#include <cstdint>

namespace platform {

/// Components run from 0 to 1.
struct UIColor {
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 1;

    static constexpr UIColor clear() { return {0, 0, 0, 0}; }
    static constexpr UIColor black() { return {0, 0, 0, 1}; }
    static constexpr UIColor white() { return {1, 1, 1, 1}; }

    /// An opaque colour from 0xRRGGBB.
    static constexpr UIColor rgb(std::uint32_t bits) {
        // 0xFF8000 gives red 255 / 255 = 1, green 128 / 255, about 0.5, and blue 0. Bits above the
        // lowest 24 are ignored, so an alpha byte there has no effect.
        return {(bits >> 16 & 0xFF) / 255.0, (bits >> 8 & 0xFF) / 255.0, (bits & 0xFF) / 255.0, 1};
    }

    constexpr UIColor withAlphaComponent(CGFloat newAlpha) const { return {red, green, blue, newAlpha}; }

    bool operator==(const UIColor&) const = default;
};

} // namespace platform
