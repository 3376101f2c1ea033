#pragma once

#include "platform/Gtk/detail/RecentCache.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"
#include "platform/UI/UIImage.hpp"

#include <gdk/gdk.h>

#include <tuple>

namespace platform {

/// Images, decoded at the sizes at which they were last drawn.
class ImageTextures {
public:
    /// Null when the file cannot be decoded, which is logged. Good until the next call.
    GdkTexture* texture(const UIImage& image, CGSize pixels);

private:
    static constexpr std::size_t byteLimit = 48 << 20;

    RecentCache<std::tuple<std::string, int, int>, OwnedObject<GdkTexture>> cache_{byteLimit};
};

} // namespace platform
