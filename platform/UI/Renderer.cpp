/*
 * Draws a view tree back to front from its presentation values, so animations show midway. For
 * each view, an Appearance takes a snapshot of frame, opacity and shape, skips the view if nothing
 * of it can show, and draws shadow, background, content and border in that order. Subviews are
 * drawn recursively inside the content step, with the visible area converted to their superview's
 * coordinates. CanvasScope keeps pushes and pops balanced.
 */
#include "platform/UI/Renderer.hpp"

#include "platform/UI/UIScreen.hpp"
#include "platform/UI/UIView.hpp"
#include "platform/UI/detail/SafeCanvas.hpp"

#include <cmath>

namespace platform {
namespace {

/// Finds out whether a view's `draw` draws anything.
struct Probe final : Canvas {
    bool didDraw = false;

    // Pushes and pops leave no mark by themselves, so they do not count as drawing.
    void pushTranslation(CGPoint) override {}
    void pushOpacity(CGFloat) override {}
    void pushClip(const UIBezierPath&) override {}
    void pop() override {}
    void fill(const UIBezierPath&, UIColor) override { didDraw = true; }
    void drawBorder(const UIBezierPath&, CGFloat, UIColor) override { didDraw = true; }
    void drawShadow(const UIBezierPath&, CGSize, CGFloat, UIColor) override { didDraw = true; }
    void drawText(const Text&, const CGRect&) override { didDraw = true; }
    void drawImage(const UIImage&, const CGRect&, std::optional<UIColor>) override { didDraw = true; }
    void drawNative(NativeContent&) override { didDraw = true; }
};

/// Pops, at the end of its scope, what was pushed through it. It pushes nothing that would have no effect.
class CanvasScope {
public:
    explicit CanvasScope(Canvas& canvas) : canvas_(canvas) {}
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;
    ~CanvasScope() {
        // Popping in the destructor keeps the canvas balanced on early returns as well.
        for (; depth_ > 0; --depth_) {
            canvas_.pop();
        }
    }

    void translate(CGPoint offset) {
        if (offset != CGPoint{}) {
            canvas_.pushTranslation(offset);
            ++depth_;
        }
    }

    void fade(CGFloat opacity) {
        if (opacity < 1) {
            canvas_.pushOpacity(opacity);
            ++depth_;
        }
    }

    void clip(const UIBezierPath& shape) {
        canvas_.pushClip(shape);
        ++depth_;
    }

private:
    Canvas& canvas_;
    int depth_ = 0;
};

CGRect moved(const CGRect& rect, CGPoint offset) {
    return {rect.origin + offset, rect.size};
}

CGRect intersection(const CGRect& a, const CGRect& b) {
    // For squares of 100 at (0, 0) and (50, 50), the origin is (50, 50) and the size 100 - 50 = 50
    // each way. Rectangles that lie apart would give a negative size, hence the test below.
    const CGPoint origin{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    const CGSize size{std::min(a.maxX(), b.maxX()) - origin.x, std::min(a.maxY(), b.maxY()) - origin.y};
    return a.intersects(b) ? CGRect(origin, size) : CGRect{};
}

UIColor faded(UIColor color, CGFloat opacity) {
    return color.withAlphaComponent(color.alpha * opacity);
}

/// One view as it appears at this moment. Its own coordinates start at its top left corner.
class Appearance {
public:
    /// `visibleArea` is in the superview's coordinates.
    Appearance(const UIView& view, const CGRect& visibleArea)
        : view_(view), layer_(view.layer()), frame_(view.presentationFrame()),
          alpha_(view.presentationAlpha()), shape_{{{}, frame_.size},
                                                   static_cast<UIRectCorner>(layer_.maskedCorners()),
                                                   layer_.presentationCornerRadius()},
          visibleArea_(moved(visibleArea, CGPoint{} - frame_.origin)) {}

    void draw(Canvas& canvas) const {
        if (!isVisible()) {
            return;
        }
        CanvasScope scope(canvas);
        scope.translate(frame_.origin);
        const UIColor background = layer_.backgroundColor().value_or(UIColor::clear());
        // A lone fill gives the same result with the opacity folded into its colour: a background
        // alpha of 0.8 in a view at 0.5 is filled at 0.4. This must come before the fade, or the
        // opacity would apply twice.
        if (alpha_ < 1 && isOnlyAFill()) {
            canvas.fill(shape_, faded(background, alpha_));
            return;
        }
        scope.fade(alpha_);
        if (hasShadow()) {
            canvas.drawShadow(shadowShape(), layer_.shadowOffset(), layer_.shadowRadius(),
                              faded(layer_.shadowColor(), std::min(layer_.shadowOpacity(), 1.0F)));
        }
        canvas.fill(shape_, background);
        drawContent(canvas);
        // Drawn after the content and outside its clip, so the border lies over the subviews.
        canvas.drawBorder(shape_, layer_.borderWidth(), layer_.borderColor());
    }

private:
    /// A view that lies outside the visible area may still have a shadow or subviews inside it.
    bool isVisible() const {
        if (view_.isHidden() || alpha_ <= 0) {
            return false;
        }
        if (shape_.rect.intersects(visibleArea_) || (hasShadow() && shadowArea().intersects(visibleArea_))) {
            return true;
        }
        // With masking, subviews cannot show outside the shape, so the search ends here. Otherwise
        // it goes down the tree until one visible descendant is found.
        return !layer_.masksToBounds() && std::ranges::any_of(view_.subviews(), [&](const auto& subview) {
            return Appearance(*subview, areaForSubviews()).isVisible();
        });
    }

    /// Such a view fades without an opacity group, which costs a surface of its size.
    bool isOnlyAFill() const {
        if (!view_.subviews().empty() || hasShadow() || layer_.borderWidth() > 0) {
            return false;
        }
        Probe probe;
        // A fading view without subviews, shadow or border may thus have its draw called twice in
        // a frame, here and in drawContent, so draw must not depend on how often it runs.
        view_.draw(probe, shape_.rect);
        return !probe.didDraw;
    }

    bool hasShadow() const { return layer_.shadowOpacity() > 0 && !layer_.masksToBounds(); }

    UIBezierPath shadowShape() const {
        if (!layer_.shadowPath()) {
            return shape_;
        }
        UIBezierPath path = *layer_.shadowPath();
        // The path is in the view's bounds coordinates, while drawing starts at the top left
        // corner, so a scrolled origin is taken off.
        path.rect.origin = path.rect.origin - view_.bounds().origin;
        // The path was set for the final size, so it changes by the same amount as the animated
        // frame: if the view is 80 wide on its way to 100, a path of 120 becomes 100.
        path.rect.size.width += frame_.size.width - view_.frame().size.width;
        path.rect.size.height += frame_.size.height - view_.frame().size.height;
        path.cornerRadius += shape_.cornerRadius - layer_.cornerRadius();
        return path;
    }

    CGRect shadowArea() const {
        // A negative inset enlarges the rectangle: a radius of 4 extends it by 12 on each side.
        // The absolute value keeps a negative radius from shrinking it.
        const CGFloat reach = -3 * std::abs(layer_.shadowRadius());
        const CGSize offset = layer_.shadowOffset();
        return moved(shadowShape().rect, {offset.width, offset.height}).inset({reach, reach, reach, reach});
    }

    CGRect areaForSubviews() const {
        // The reverse of the translation in drawContent, and the two must agree. With a bounds
        // origin of y = 40, a visible range of 0 to 100 becomes 40 to 140 for the subviews.
        return moved(layer_.masksToBounds() ? intersection(visibleArea_, shape_.rect) : visibleArea_,
                     view_.bounds().origin);
    }

    void drawContent(Canvas& canvas) const {
        CanvasScope scope(canvas);
        if (layer_.masksToBounds()) {
            scope.clip(shape_);
        }
        // The view's own drawing uses coordinates from its corner, so it comes before the shift by
        // the bounds origin, which is meant for the subviews.
        view_.draw(canvas, shape_.rect);
        scope.translate(CGPoint{} - view_.bounds().origin);
        const CGRect area = areaForSubviews();
        for (const auto& subview : view_.subviews()) {
            Appearance(*subview, area).draw(canvas);
        }
    }

    // The order of these members matters: the shape is initialised from the layer and the frame,
    // and the visible area from the frame.
    const UIView& view_;
    const CALayer& layer_;
    CGRect frame_;
    CGFloat alpha_;
    UIBezierPath shape_;
    CGRect visibleArea_;
};

} // namespace

void render(const UIView& view, Canvas& canvas) {
    SafeCanvas safeCanvas(canvas);
    // The screen's bounds serve as the first visible area, so the view's superview coordinates are
    // taken to be the screen's.
    Appearance(view, UIScreen::main().bounds()).draw(safeCanvas);
}

} // namespace platform
