#pragma once

#include "platform/UI/UIColor.hpp"

#include <filesystem>
#include <vector>

namespace support {

/// What a display showed at one moment.
class Screenshot {
public:
    /// Three bytes a pixel, row after row.
    Screenshot(int width, int height, std::vector<std::uint8_t> pixels);

    /// Throws for a point outside the display.
    platform::UIColor colorAt(platform::CGPoint point) const;

    void savePNG(const std::filesystem::path& file) const;

    bool operator==(const Screenshot&) const = default;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

/// Whether two opaque colours differ by no more than rounding does.
bool looksLike(platform::UIColor one, platform::UIColor other);

/// "#RRGGBB".
std::string hexString(platform::UIColor color);

} // namespace support
