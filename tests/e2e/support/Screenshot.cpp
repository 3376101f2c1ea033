/*
 * Holds a picture as tightly packed rows of red, green and blue bytes, from which single pixels
 * are read and PNG files written. The free functions compare colours with a small tolerance and
 * print them for failure messages.
 */
#include "tests/e2e/support/Screenshot.hpp"

#include "platform/Runtime/detail/GLibOwners.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cmath>

namespace support {

using platform::UIColor;

// The readers below count on 3 * width * height bytes.
Screenshot::Screenshot(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

UIColor Screenshot::colorAt(platform::CGPoint point) const {
    if (!platform::CGRect(0, 0, width_, height_).contains(point)) {
        throw std::out_of_range("The point is outside the display");
    }
    // Fractions are cut off. In a picture 1024 wide, the point (2, 1) starts at byte 3 * (1 * 1024
    // + 2) = 3078.
    const std::size_t start = 3 * (static_cast<std::size_t>(point.y) * width_ + static_cast<std::size_t>(point.x));
    return UIColor::rgb(pixels_[start] << 16 | pixels_[start + 1] << 8 | pixels_[start + 2]);
}

void Screenshot::savePNG(const std::filesystem::path& file) const {
    // The image borrows the pixels and gets no function to free them. Rows are 3 * width bytes
    // apart, without padding.
    const platform::OwnedObject<GdkPixbuf> image(gdk_pixbuf_new_from_data(
        pixels_.data(), GDK_COLORSPACE_RGB, FALSE, 8, width_, height_, 3 * width_, nullptr, nullptr));
    if (platform::ErrorSlot error; !gdk_pixbuf_save(image.get(), file.c_str(), "png", error.out(), nullptr)) {
        throw std::runtime_error(error->message);
    }
}

bool looksLike(UIColor one, UIColor other) {
    // A channel may differ by three steps of 255, but not by four. Alpha is not compared.
    constexpr double tolerance = 3.5 / 255;
    return std::abs(one.red - other.red) < tolerance && std::abs(one.green - other.green) < tolerance &&
           std::abs(one.blue - other.blue) < tolerance;
}

std::string hexString(UIColor color) {
    // Rounds to the nearest step, so 0.5 becomes 128, printed as 80. Components must lie between 0
    // and 1 to give two digits each.
    const auto byte = [](double component) { return static_cast<unsigned>(std::lround(component * 255)); };
    return platform::takeString(g_strdup_printf("#%02X%02X%02X", byte(color.red), byte(color.green), byte(color.blue)));
}

} // namespace support
