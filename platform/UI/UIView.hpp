#pragma once

#include "platform/Runtime/FunctionRef.hpp"
#include "platform/Runtime/InPlace.hpp"
#include "platform/UI/Animation.hpp"
#include "platform/UI/CALayer.hpp"
#include "platform/UI/NSLayoutAnchor.hpp"
#include "platform/UI/UIResponder.hpp"

#include <optional>
#include <vector>

namespace platform {

class Canvas;
class NSCoder;
class UIGestureRecognizer;
class UIViewController;
class UIWindow;

namespace animation {
class Motion;
}
namespace layout {
class Node;
}

/// The extent of an intrinsic size about which a view has no opinion.
inline constexpr CGFloat UIViewNoIntrinsicMetric = -1;

/// A rectangle of the screen that draws, takes touches and owns its subviews. It needs no display.
class PLATFORM_EXPORT UIView : public UIResponder {
public:
    explicit UIView(CGRect frame = {});
    /// From a nib, which calls `awakeFromNib()` when all its views are made and connected.
    explicit UIView(const NSCoder& coder);
    ~UIView() override;

    /// A class that a nib may name registers `.initializer<NSCoder>("initWithCoder:")`.
    static Class& staticClass();

    bool isFromNib() const { return isFromNib_; }
    virtual void awakeFromNib() {}

    // Geometry. A frame that is not finite is logged and ignored.

    CGRect frame() const { return frame_; }
    void setFrame(CGRect frame);
    CGRect bounds() const { return {boundsOrigin_, frame_.size}; }
    void setBoundsOrigin(CGPoint origin);
    CGPoint center() const { return {frame_.midX(), frame_.midY()}; }
    void setCenter(CGPoint center);

    /// A null view stands for the window, or the top of a tree that has none.
    CGPoint convertTo(CGPoint point, const UIView* view) const;
    CGPoint convertFrom(CGPoint point, const UIView* view) const;
    CGRect convertTo(CGRect rect, const UIView* view) const;

    /// How far the superview's unsafe area reaches into this view. A window takes it from the screen.
    virtual UIEdgeInsets safeAreaInsets() const;
    CGRect safeAreaLayoutFrame() const;

    // Appearance

    CALayer& layer() { return layer_; }
    const CALayer& layer() const { return layer_; }
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha);
    bool isHidden() const { return isHidden_; }
    virtual void setHidden(bool hidden);
    std::optional<UIColor> backgroundColor() const { return layer_.backgroundColor(); }
    void setBackgroundColor(std::optional<UIColor> color) { layer_.setBackgroundColor(color); }
    bool clipsToBounds() const { return layer_.masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_.setMasksToBounds(clips); }
    bool isOpaque() const { return isOpaque_; }
    void setOpaque(bool opaque) { isOpaque_ = opaque; }

    /// Without one of its own, the superview's.
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color);

    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) { accessibilityIdentifier_ = std::move(identifier); }

    /// Draws the view's own content, above its fill and below its subviews, into the bounds it appears to have.
    virtual void draw(Canvas& canvas, const CGRect& bounds) const;
    void setNeedsDisplay();

    // Hierarchy

    std::shared_ptr<UIView> superview() const { return strong(superview_); }
    /// From back to front.
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    /// A window answers itself.
    std::shared_ptr<UIWindow> window() const;
    virtual void addSubview(std::shared_ptr<UIView> view);
    virtual void bringSubviewToFront(const UIView& view);
    void removeFromSuperview();
    bool isDescendantOf(const UIView& view) const;

    /// Calls the handler now and whenever a subview has come or gone, for as long as the token lives.
    [[nodiscard]] std::shared_ptr<void> observeSubviews(std::function<void()> handler);

    // Layout

    NSLayoutXAxisAnchor leadingAnchor();
    NSLayoutXAxisAnchor trailingAnchor();
    NSLayoutXAxisAnchor centerXAnchor();
    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutYAxisAnchor centerYAnchor();
    NSLayoutDimension widthAnchor();
    NSLayoutDimension heightAnchor();

    /// While true, as at first, the view keeps the frame it is given; while false, constraints decide it.
    bool translatesAutoresizingMaskIntoConstraints() const;
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);

    /// The active constraints that this view holds, in the order of their activation.
    NSLayoutConstraints constraints() const;
    /// Deactivates the constraint if this view holds it.
    void removeConstraint(NSLayoutConstraint& constraint);

    /// Layout resists a smaller size at priority 750, and a larger one at 250.
    virtual CGSize intrinsicContentSize() const;
    void invalidateIntrinsicContentSize();

    void setNeedsLayout();
    /// Solves the constraints that changed in this view's tree, and lays out the views that need it.
    void layoutIfNeeded();
    /// Called when the view's size or subviews have changed, after its constraints were solved. An override places
    /// the subviews that keep their frames.
    virtual void layoutSubviews() {}

    // Animation. Frames, alpha and corner radii take their new values at once, and appear to get there over time.
    // A completion runs later, on the main queue; that of a replaced animation runs before its successor's.
    // An animation starts from what is on the screen and never blocks touches. A change outside of one shows at once.

    static void animate(UIViewAnimation animation, FunctionRef<void()> changes, AnimationCompletion completion = {});
    static void animateKeyframes(UIViewAnimation animation, FunctionRef<void()> keyframes,
                                 AnimationCompletion completion = {});
    /// Inside `animateKeyframes`; the times are fractions of its duration.
    static void addKeyframe(double relativeStartTime, double relativeDuration, FunctionRef<void()> changes);
    /// Whether anything is still on its way, so that another frame must be drawn.
    static bool isAnyAnimationRunning();

    /// What is on the screen at this moment.
    CGRect presentationFrame() const;
    CGFloat presentationAlpha() const;

    // Input

    bool isUserInteractionEnabled() const { return isUserInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { isUserInteractionEnabled_ = enabled; }

    /// The deepest view that takes a touch at the point, which is in this view's coordinates. A view that is hidden,
    /// has an alpha below 0.01 or has interaction switched off takes nothing, nor do its subviews.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event);

    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }
    void addGestureRecognizer(std::shared_ptr<UIGestureRecognizer> recognizer);

    /// The controller whose view this is, or else the superview.
    std::shared_ptr<UIResponder> nextResponder() const override;

protected:
    /// For a view such as a wrapping text, whose intrinsic height must be asked again when its width has changed.
    virtual bool intrinsicHeightFollowsWidth() const { return false; }
    /// For a view that places its subviews itself, by their intrinsic sizes.
    virtual void subviewDidChangeIntrinsicSize() {}

private:
    friend class UIViewController;
    friend class animation::Motion;
    friend class layout::Node;

    const UIView& top() const;
    CGPoint offsetOnScreen() const;
    void subviewsDidChange();

    // What a layout pass reads of each view lies together, in the order of its phases, so that a pass over many views
    // meets few cache lines: writing the frames back reads the frame, the superview, the motion and the first fields of
    // the view's part in layout, which the view keeps inside itself, and the gathering the rest of that part.
    CGRect frame_;
    /// A view that is destroyed clears this in its subviews.
    UIView* superview_ = nullptr;
    /// Null until a transaction sets one of its properties.
    std::unique_ptr<animation::Motion> motion_;
    InPlace<layout::Node, 56, 8> layout_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    /// Asked after each layout of the view's subviews.
    std::weak_ptr<UIViewController> controller_;
    CGPoint boundsOrigin_;
    CGFloat alpha_ = 1;
    bool isHidden_ = false;
    bool isOpaque_ = true;
    bool isUserInteractionEnabled_ = true;
    bool isFromNib_ = false;
    std::optional<UIColor> tintColor_;
    std::string accessibilityIdentifier_;
    CALayer layer_{*this};

    std::vector<std::weak_ptr<std::function<void()>>> subviewObservers_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;
};

} // namespace platform
