#pragma once

#include "platform/Gtk/detail/RecentCache.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <gtk/gtk.h>

#include <array>

namespace platform {

/// Draws shadows as layers cast them: whole, also under the caster.
///
/// A blurred one is rendered in software and kept as textures, because GTK's GL renderer leaves seams and dark bands
/// in its own. It is rendered small and stretched in the middle, so that a caster that grows is cheap to draw.
class Shadows {
public:
    /// Three rows of three.
    using Tiles = std::array<OwnedObject<GdkTexture>, 9>;

    /// `radius` is the standard deviation of the blur.
    void draw(GtkSnapshot* snapshot, const GskRoundedRect& shape, float radius, const GdkRGBA& color);

private:
    /// The size, the four corners, the radius and the colour.
    using Key = std::array<float, 11>;

    static constexpr std::size_t byteLimit = 2 << 20;

    RecentCache<Key, Tiles> cache_{byteLimit};
};

} // namespace platform
