/*
 * Turns each canvas call into nodes appended to a GtkSnapshot. Every push records in levels_ what
 * its pop must undo: a translation lives in origin_ alone, while opacity and clips are also pushed
 * on the snapshot. Shapes and positions pass through onScreen, which adds origin_ and snaps to
 * device pixels. Textures, shadows and text layouts come from caches that outlast the canvas.
 */
#include "platform/Gtk/detail/SnapshotCanvas.hpp"

#include "platform/Gtk/detail/EmbeddedWidget.hpp"

#include <array>
#include <cmath>

namespace platform {
namespace {

/// Far beyond any screen, and well within the fixed-point numbers of the software renderer.
constexpr CGFloat farthestCoordinate = 1e6;

GdkRGBA rgba(UIColor color) {
    const auto component = [](CGFloat value) { return static_cast<float>(value); };
    return {component(color.red), component(color.green), component(color.blue), component(color.alpha)};
}

/// Until the matching pop, every pixel takes the colour and keeps its coverage.
void pushTint(GtkSnapshot* snapshot, const GdkRGBA& tint) {
    // The matrix drops the pixel's own colour and scales its alpha, and the offset then adds the
    // tint's colour. Under an opaque red tint, a blue pixel of alpha 0.5 becomes red of alpha 0.5.
    std::array<float, 16> onlyAlpha{};
    onlyAlpha.back() = tint.alpha;
    graphene_matrix_t matrix;
    graphene_vec4_t offset;
    gtk_snapshot_push_color_matrix(snapshot, graphene_matrix_init_from_float(&matrix, onlyAlpha.data()),
                                   graphene_vec4_init(&offset, tint.red, tint.green, tint.blue, 0));
}

} // namespace

SnapshotCanvas::SnapshotCanvas(GtkSnapshot* snapshot, int pixelsPerPoint, Caches& caches)
    : snapshot_(snapshot), pixelsPerPoint_(pixelsPerPoint), caches_(caches) {}

SnapshotCanvas::~SnapshotCanvas() {
    // Going through pop keeps the snapshot's pushes and pops paired, since a level that is only a
    // translation has nothing to pop there.
    while (!levels_.empty()) {
        pop();
    }
}

void SnapshotCanvas::pushTranslation(CGPoint offset) {
    // Translations add up: (10, 0) and then (5, 2) draw at (15, 2), and one pop returns to (10,
    // 0).
    levels_.push_back({.outerOrigin = origin_, .isNode = false});
    origin_ = origin_ + offset;
}

void SnapshotCanvas::pushOpacity(CGFloat opacity) {
    levels_.push_back({.outerOrigin = origin_, .isNode = true});
    gtk_snapshot_push_opacity(snapshot_, opacity);
}

void SnapshotCanvas::pushClip(const UIBezierPath& shape) {
    levels_.push_back({.outerOrigin = origin_, .isNode = true});
    const GskRoundedRect outline = onScreen(shape);
    gtk_snapshot_push_rounded_clip(snapshot_, &outline);
}

void SnapshotCanvas::pop() {
    // Needs a level to undo: back() on an empty vector is undefined.
    if (levels_.back().isNode) {
        gtk_snapshot_pop(snapshot_);
    }
    origin_ = levels_.back().outerOrigin;
    levels_.pop_back();
}

void SnapshotCanvas::fill(const UIBezierPath& shape, UIColor color) {
    const GskRoundedRect outline = onScreen(shape);
    const GdkRGBA paint = rgba(color);
    // The colour node is a plain rectangle, so it takes the clip to cut the corners round.
    gtk_snapshot_push_rounded_clip(snapshot_, &outline);
    gtk_snapshot_append_color(snapshot_, &paint, &outline.bounds);
    gtk_snapshot_pop(snapshot_);
}

void SnapshotCanvas::drawBorder(const UIBezierPath& shape, CGFloat width, UIColor color) {
    const GskRoundedRect outline = onScreen(shape);
    std::array<float, 4> widths{};
    widths.fill(static_cast<float>(width));
    std::array<GdkRGBA, 4> paints{};
    paints.fill(rgba(color));
    gtk_snapshot_append_border(snapshot_, &outline, widths.data(), paints.data());
}

void SnapshotCanvas::drawShadow(const UIBezierPath& shape, CGSize offset, CGFloat radius, UIColor color) {
    UIBezierPath shadow = shape;
    // The offset is added before snapping, so the shadow's edges land on whole pixels of their
    // own.
    shadow.rect.origin = shape.rect.origin + CGPoint{offset.width, offset.height};
    caches_.shadows.draw(snapshot_, onScreen(shadow), static_cast<float>(radius), rgba(color));
}

void SnapshotCanvas::drawText(const Text& text, const CGRect& rect) {
    PangoLayout* layout = caches_.texts.layout(text, rect.width());
    const graphene_point_t origin = onScreen(rect.origin);
    const GdkRGBA paint = rgba(text.color);
    gtk_snapshot_save(snapshot_);
    // A layout is drawn at the snapshot's origin, so the snapshot is moved there and restored
    // afterwards.
    gtk_snapshot_translate(snapshot_, &origin);
    gtk_snapshot_append_layout(snapshot_, layout, &paint);
    gtk_snapshot_restore(snapshot_);
}

void SnapshotCanvas::drawImage(const UIImage& image, const CGRect& rect, std::optional<UIColor> tint) {
    // The size is snapped apart from the origin, so that an image that moves keeps its texture.
    const graphene_rect_t bounds{onScreen(rect.origin), {snapped(rect.width()), snapped(rect.height())}};
    // The texture is asked for in device pixels: at 2 pixels per point, a width of 20.3 snaps to
    // 20.5 and asks for 41.
    const CGFloat scale = pixelsPerPoint_;
    GdkTexture* texture = caches_.images.texture(image, {bounds.size.width * scale, bounds.size.height * scale});
    if (texture == nullptr || graphene_rect_get_area(&bounds) == 0) {
        return;
    }
    if (tint) {
        pushTint(snapshot_, rgba(*tint));
    }
    gtk_snapshot_append_texture(snapshot_, texture, &bounds);
    if (tint) {
        gtk_snapshot_pop(snapshot_);
    }
}

void SnapshotCanvas::drawNative(NativeContent& content) {
    // Content of any other kind draws nothing here.
    if (const auto* embedded = dynamic_cast<EmbeddedWidget*>(&content)) {
        embedded->draw(snapshot_, onScreen(CGPoint{}));
    }
}

float SnapshotCanvas::snapped(CGFloat length) const {
    // Halves round up on both sides of zero. At 2 pixels per point, 10.3 gives floor(21.1) / 2 =
    // 10.5.
    const CGFloat bounded = std::clamp(length, -farthestCoordinate, farthestCoordinate);
    return static_cast<float>(std::floor(bounded * pixelsPerPoint_ + 0.5) / pixelsPerPoint_);
}

graphene_point_t SnapshotCanvas::onScreen(CGPoint point) const {
    return {snapped(origin_.x + point.x), snapped(origin_.y + point.y)};
}

graphene_rect_t SnapshotCanvas::onScreen(const CGRect& rect) const {
    // Both edges are snapped and the size is their difference, so rectangles that touch in points
    // also touch in pixels. At 1 pixel per point, an edge pair of 10 and 10.3 both snap to 10, and
    // the width is raised to 1.
    const graphene_point_t from = onScreen(rect.origin);
    const graphene_point_t to = onScreen(CGPoint{rect.maxX(), rect.maxY()});
    // A hairline stays visible wherever it falls.
    const float least = rect.isEmpty() ? 0 : 1 / static_cast<float>(pixelsPerPoint_);
    return {from, {std::max(to.x - from.x, least), std::max(to.y - from.y, least)}};
}

GskRoundedRect SnapshotCanvas::onScreen(const UIBezierPath& shape) const {
    const auto radiusAt = [&](UIRectCorner corner) {
        const bool isRounded = (shape.roundedCorners & corner) == corner;
        const auto radius = static_cast<float>(isRounded ? std::min(shape.cornerRadius, farthestCoordinate) : 0);
        return graphene_size_t{radius, radius};
    };
    GskRoundedRect outline{onScreen(shape.rect),
                           {radiusAt(UIRectCorner::topLeft), radiusAt(UIRectCorner::topRight),
                            radiusAt(UIRectCorner::bottomRight), radiusAt(UIRectCorner::bottomLeft)}};
    // Normalizing shrinks radii that do not fit: 30 on a 40 by 20 rectangle becomes 10, which
    // gives a pill.
    return *gsk_rounded_rect_normalize(&outline);
}

} // namespace platform
