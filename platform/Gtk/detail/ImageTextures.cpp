/*
 * Supplies images as textures at the size they are drawn at. `texture` turns that size into whole
 * pixels, which with the path form the cache key, so `decode` reads the file only when the cache
 * has no entry.
 */
#include "platform/Gtk/detail/ImageTextures.hpp"

#include "platform/Runtime/Diagnostics.hpp"

#include <cmath>

namespace platform {
namespace {

/// Anything larger is stretched when it is drawn.
int decodedExtent(CGFloat pixels) {
    // Rounds 0.3 to 0, which becomes 1, and cuts 5000 to 3072.
    return static_cast<int>(std::clamp(std::round(pixels), 1.0, 3072.0));
}

OwnedObject<GdkTexture> decode(const std::string& file, int width, int height) {
    ErrorSlot error;
    const OwnedObject<GdkPixbuf> pixels(
        gdk_pixbuf_new_from_file_at_scale(file.c_str(), width, height, FALSE, error.out()));
    if (!pixels) {
        NSLog("Cannot draw the image " + file + ": " + (error ? error->message : "it is malformed"));
        // The cache keeps this null like a texture, so while the entry lasts the file is neither
        // read nor logged again at this size.
        return nullptr;
    }
    return OwnedObject<GdkTexture>(gdk_texture_new_for_pixbuf(pixels.get()));
}

} // namespace

GdkTexture* ImageTextures::texture(const UIImage& image, CGSize pixels) {
    const std::string& file = image.path().native();
    const int width = decodedExtent(pixels.width);
    const int height = decodedExtent(pixels.height);
    // Four bytes a pixel: the largest image, 3072 by 3072, costs 36 MiB and fits the limit.
    const std::size_t bytes = std::size_t{4} * width * height;
    return cache_.get({file, width, height}, bytes, [&] { return decode(file, width, height); }).get();
}

} // namespace platform
