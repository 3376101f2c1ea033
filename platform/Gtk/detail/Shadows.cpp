/*
 * Draws a blurred shadow from nine cached tiles. `draw` floors the corners, shrinks the shape to
 * the least size that still shows its whole blur, and has that rendered and cut up on a cache
 * miss. The tiles are then laid out with the middle row and column stretched by what was taken
 * away. Shadows without blur, or too large for a texture, are drawn as a node directly. Cutting
 * and laying out both rely on `thirdsOf`, and must agree on its pieces and their order.
 */
#include "platform/Gtk/detail/Shadows.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

using Node = Owned<GskRenderNode, gsk_render_node_unref>;

constexpr float widestRadius = 100;
// Long sides are shrunk before this is checked, so only very large corners can exceed it.
constexpr float largestTextureExtent = 4096;
constexpr int bytesPerPixel = 4;

// A Gaussian has all but faded at three standard deviations. A radius of 2.5 reaches ceil(7.5) + 1
// = 9.
float reachOf(float radius) {
    return std::ceil(3 * radius) + 1;
}

// The size comes out whole, because it becomes the pixel size of an image: a width of 40.5 with
// radius 10 gives ceil(40.5 + 62) = 103. The origin may keep a fraction.
graphene_rect_t extentOf(const GskRoundedRect& shape, float radius) {
    const float reach = reachOf(radius);
    const auto& [origin, size] = shape.bounds;
    return {{origin.x - reach, origin.y - reach},
            {std::ceil(size.width + 2 * reach), std::ceil(size.height + 2 * reach)}};
}

/// GTK leaves out what lies under the caster, so the shadow is cast from outside its extent. GTK's blur radius is
/// twice the standard deviation.
Node makeNode(GskRoundedRect shape, float radius, const GdkRGBA& color) {
    const graphene_rect_t extent = extentOf(shape, radius);
    // With an extent 102 wide, the caster moves 102 to the left and its shadow is offset 102 to
    // the right, which puts the shadow back in place.
    const float distance = extent.size.width;
    gsk_rounded_rect_offset(&shape, -distance, 0);
    const Node shadow(gsk_outset_shadow_node_new(&shape, &color, distance, 0, 0, 2 * radius));
    return Node(gsk_clip_node_new(shadow.get(), &extent));
}

/// One pixel a point, which is enough for a blur at any scale.
Owned<GBytes, g_bytes_unref> rasterize(GskRenderNode* node, const graphene_rect_t& extent) {
    const auto width = static_cast<int>(extent.size.width);
    const auto height = static_cast<int>(extent.size.height);
    const int stride = width * bytesPerPixel;
    // Starts out zeroed, which is transparent, so nothing needs clearing.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * height);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, stride));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Brings the extent's corner to pixel (0, 0), so the result does not depend on where the shape
    // stands.
    cairo_translate(context.get(), -extent.origin.x, -extent.origin.y);
    gsk_render_node_draw(node, context.get());
    // Cairo must finish its drawing before the pixels are read directly. `g_bytes_new` then copies
    // them, as the vector ends with this function.
    cairo_surface_flush(surface.get());
    return Owned<GBytes, g_bytes_unref>(g_bytes_new(pixels.data(), pixels.size()));
}

/// Some of the columns or of the rows of an image.
struct Span {
    float start;
    float length;
};

/// The two ends of a length and the one pixel between them, which grows by `stretch`.
std::array<Span, 3> thirdsOf(float length, float stretch = 0) {
    // A length of 5 gives pieces of 2, 1 and 2. With a stretch of 10 they are 2, 11 and 2, and the
    // last starts at 13 instead of 3.
    const float middle = std::floor(length / 2);
    return {{{0, middle}, {middle, 1 + stretch}, {middle + 1 + stretch, length - middle - 1}}};
}

Shadows::Tiles cutIntoTiles(GBytes* pixels, graphene_size_t size) {
    const auto stride = static_cast<std::size_t>(size.width) * bytesPerPixel;
    Shadows::Tiles tiles;
    auto tile = tiles.begin();
    for (const Span rows : thirdsOf(size.height)) {
        for (const Span columns : thirdsOf(size.width)) {
            const std::size_t offset =
                static_cast<std::size_t>(rows.start) * stride + static_cast<std::size_t>(columns.start) * bytesPerPixel;
            // Shares the image's memory instead of copying it. Each tile keeps the stride of the
            // full image, which takes it from one of its rows to the next.
            const Owned<GBytes, g_bytes_unref> part(
                g_bytes_new_from_bytes(pixels, offset, g_bytes_get_size(pixels) - offset));
            (tile++)->reset(gdk_memory_texture_new(static_cast<int>(columns.length), static_cast<int>(rows.length),
                                                   GDK_MEMORY_DEFAULT, part.get(), stride));
        }
    }
    return tiles;
}

void appendTiles(GtkSnapshot* snapshot, const Shadows::Tiles& tiles, const graphene_rect_t& extent,
                 graphene_size_t stretch) {
    // Takes the tiles in the order in which `cutIntoTiles` filled them, row by row. The corner
    // tiles keep their size, the edge tiles grow along one axis, and the centre grows along both.
    auto tile = tiles.begin();
    for (const Span rows : thirdsOf(extent.size.height, stretch.height)) {
        for (const Span columns : thirdsOf(extent.size.width, stretch.width)) {
            const graphene_rect_t bounds{{extent.origin.x + columns.start, extent.origin.y + rows.start},
                                         {columns.length, rows.length}};
            gtk_snapshot_append_texture(snapshot, (tile++)->get(), &bounds);
        }
    }
}

/// GTK keeps a mask, for good, for every corner radius that it has blurred, and an animation never repeats a fraction.
GskRoundedRect withWholeCorners(GskRoundedRect shape) {
    for (graphene_size_t& corner : shape.corner) {
        corner = {std::floor(corner.width), std::floor(corner.height)};
    }
    return shape;
}

/// Takes from the shape the stretch of its sides along which its shadow does not change, and answers that.
graphene_size_t shrink(GskRoundedRect& shape, float radius) {
    const float corner = std::ranges::max(shape.corner, {}, &graphene_size_t::width).width;
    // Each end needs its corner and the blur's reach inwards, and one more pixel is left to
    // stretch. With corners of 8 and radius 10 that is 2 * (8 + 31) + 1 = 79.
    const float least = 2 * (corner + reachOf(radius)) + 1;
    graphene_size_t& size = shape.bounds.size;
    // Only whole points are taken, and none from a side that is already short. With a least of 79,
    // widths of 200 and 300 both shrink to 79 and can share tiles, while 200.5 leaves 79.5.
    const graphene_size_t stretch{std::max(std::floor(size.width - least), 0.0F),
                                  std::max(std::floor(size.height - least), 0.0F)};
    size = {size.width - stretch.width, size.height - stretch.height};
    return stretch;
}

} // namespace

void Shadows::draw(GtkSnapshot* snapshot, const GskRoundedRect& shape, float radius, const GdkRGBA& color) {
    radius = std::min(radius, widestRadius);
    GskRoundedRect small = withWholeCorners(shape);
    const graphene_size_t stretch = shrink(small, radius);
    const graphene_rect_t extent = extentOf(small, radius);
    // This path takes the shape as given, with its full sides and unrounded corners.
    if (radius == 0 || std::max(extent.size.width, extent.size.height) > largestTextureExtent) {
        gtk_snapshot_append_node(snapshot, makeNode(shape, radius, color).get());
        return;
    }
    // The key leaves out position and stretch, so a caster that moves, or grows by whole points
    // beyond the least size, finds its tiles again.
    const graphene_size_t size = small.bounds.size;
    const Key key{size.width,
                  size.height,
                  small.corner[0].width,
                  small.corner[1].width,
                  small.corner[2].width,
                  small.corner[3].width,
                  radius,
                  color.red,
                  color.green,
                  color.blue,
                  color.alpha};
    // The extent is whole, so this is the exact size of the pixels: 141 by 141 costs 79,524 bytes.
    const auto bytes = static_cast<std::size_t>(graphene_rect_get_area(&extent)) * bytesPerPixel;
    const auto render = [&] {
        return cutIntoTiles(rasterize(makeNode(small, radius, color).get(), extent).get(), extent.size);
    };
    // Shrinking left the origin alone, so the small extent's origin also fits the full shadow. The
    // tiles are used at once, as the cache's reference lasts only until its next call.
    appendTiles(snapshot, cache_.get(key, bytes, render), extent, stretch);
}

} // namespace platform
