#include "platform/Gtk/detail/Shadows.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

using Node = Owned<GskRenderNode, gsk_render_node_unref>;

constexpr float widestRadius = 100;
constexpr float largestTextureExtent = 4096;
constexpr int bytesPerPixel = 4;

graphene_rect_t extentOf(const GskRoundedRect& shape, float radius) {
    const float reach = std::ceil(3 * radius) + 1;
    const auto& [origin, size] = shape.bounds;
    return {{origin.x - reach, origin.y - reach},
            {std::ceil(size.width + 2 * reach), std::ceil(size.height + 2 * reach)}};
}

/// GTK leaves out what lies under the caster, so the shadow is cast from outside its extent. GTK's blur radius is
/// twice the standard deviation.
Node makeNode(GskRoundedRect shape, float radius, const GdkRGBA& color) {
    const graphene_rect_t extent = extentOf(shape, radius);
    const float distance = extent.size.width;
    gsk_rounded_rect_offset(&shape, -distance, 0);
    const Node shadow(gsk_outset_shadow_node_new(&shape, &color, distance, 0, 0, 2 * radius));
    return Node(gsk_clip_node_new(shadow.get(), &extent));
}

/// One pixel a point, which is enough for a blur at any scale.
OwnedObject<GdkTexture> rasterize(GskRenderNode* node, const graphene_rect_t& extent) {
    const auto width = static_cast<int>(extent.size.width);
    const auto height = static_cast<int>(extent.size.height);
    const int stride = width * bytesPerPixel;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * height);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, stride));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    cairo_translate(context.get(), -extent.origin.x, -extent.origin.y);
    gsk_render_node_draw(node, context.get());
    cairo_surface_flush(surface.get());

    const Owned<GBytes, g_bytes_unref> bytes(g_bytes_new(pixels.data(), pixels.size()));
    return OwnedObject<GdkTexture>(gdk_memory_texture_new(width, height, GDK_MEMORY_DEFAULT, bytes.get(), stride));
}

} // namespace

void Shadows::draw(GtkSnapshot* snapshot, const GskRoundedRect& shape, float radius, const GdkRGBA& color) {
    radius = std::min(radius, widestRadius);
    const graphene_rect_t extent = extentOf(shape, radius);
    if (radius == 0 || std::max(extent.size.width, extent.size.height) > largestTextureExtent) {
        gtk_snapshot_append_node(snapshot, makeNode(shape, radius, color).get());
        return;
    }
    const graphene_size_t size = shape.bounds.size;
    const Key key{size.width,
                  size.height,
                  shape.corner[0].width,
                  shape.corner[1].width,
                  shape.corner[2].width,
                  shape.corner[3].width,
                  radius,
                  color.red,
                  color.green,
                  color.blue,
                  color.alpha};
    const auto bytes = static_cast<std::size_t>(graphene_rect_get_area(&extent)) * bytesPerPixel;
    const auto& texture =
        cache_.get(key, bytes, [&] { return rasterize(makeNode(shape, radius, color).get(), extent); });
    gtk_snapshot_append_texture(snapshot, texture.get(), &extent);
}

} // namespace platform
