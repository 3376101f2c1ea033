#pragma once

#include "platform/Gtk/detail/RecentCache.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <gtk/gtk.h>

#include <array>

namespace platform {

/// Draws shadows as layers cast them: whole, also under the caster.
///
/// A blurred one is rendered in software and kept as a texture, because GTK's GL renderer leaves seams and dark bands
/// in its own.
class Shadows {
public:
    /// `radius` is the standard deviation of the blur.
    void draw(GtkSnapshot* snapshot, const GskRoundedRect& shape, float radius, const GdkRGBA& color);

private:
    /// The size, the four corners, the radius and the colour.
    using Key = std::array<float, 11>;

    static constexpr std::size_t byteLimit = 16 << 20;

    RecentCache<Key, OwnedObject<GdkTexture>> cache_{byteLimit};
};

} // namespace platform
