#pragma once

#include "platform/Gtk/detail/ImageTextures.hpp"
#include "platform/Gtk/detail/Shadows.hpp"
#include "platform/Gtk/detail/TextLayouts.hpp"
#include "platform/UI/Canvas.hpp"

#include <gtk/gtk.h>

#include <vector>

namespace platform {

/// Draws one frame as GTK's render nodes. Every edge is moved to the nearest device pixel, so that nothing blurs.
class SnapshotCanvas final : public Canvas {
public:
    /// What is kept from frame to frame.
    struct Caches {
        ImageTextures images;
        Shadows shadows;
        TextLayouts texts;
    };

    SnapshotCanvas(GtkSnapshot* snapshot, int pixelsPerPoint, Caches& caches);
    SnapshotCanvas(const SnapshotCanvas&) = delete;
    SnapshotCanvas& operator=(const SnapshotCanvas&) = delete;
    /// Pops what an exception left pushed.
    ~SnapshotCanvas() override;

    void pushTranslation(CGPoint offset) override;
    void pushOpacity(CGFloat opacity) override;
    void pushClip(const UIBezierPath& shape) override;
    void pop() override;

    void fill(const UIBezierPath& shape, UIColor color) override;
    void drawBorder(const UIBezierPath& shape, CGFloat width, UIColor color) override;
    void drawShadow(const UIBezierPath& shape, CGSize offset, CGFloat radius, UIColor color) override;
    void drawText(const Text& text, const CGRect& rect) override;
    void drawImage(const UIImage& image, const CGRect& rect, std::optional<UIColor> tint) override;
    void drawNative(NativeContent& content) override;

private:
    /// What a `pop` must undo.
    struct Level {
        CGPoint outerOrigin;
        bool isNode;
    };

    float snapped(CGFloat length) const;
    graphene_point_t onScreen(CGPoint point) const;
    graphene_rect_t onScreen(const CGRect& rect) const;
    GskRoundedRect onScreen(const UIBezierPath& shape) const;

    GtkSnapshot* snapshot_;
    int pixelsPerPoint_;
    Caches& caches_;
    CGPoint origin_;
    std::vector<Level> levels_;
};

} // namespace platform
