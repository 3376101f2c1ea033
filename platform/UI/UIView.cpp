/*
 * Keeps a tree in which each view owns its subviews and points back to its superview with a raw
 * pointer. Setters store a new value at once and ask for a new layout or a new frame on the screen
 * only when it differs; for frames and alpha they tell Motion first, so that a change can be
 * animated. Points are converted through each view's offset from the top of its tree. Layout is
 * left to the node inside each view, and the timing of animations to Transaction.
 */
#include "platform/UI/UIView.hpp"

#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/Stage.hpp"
#include "platform/UI/UIGestureRecognizer.hpp"
#include "platform/UI/UIViewController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/UI/detail/SafeArea.hpp"
#include "platform/UI/detail/ViewTree.hpp"
#include "platform/UI/detail/animation/Motion.hpp"
#include "platform/UI/detail/animation/Transaction.hpp"
#include "platform/UI/detail/layout/Node.hpp"

#include <cmath>
#include <ranges>

namespace platform {
namespace {

using Attribute = NSLayoutConstraint::Attribute;
using animation::Transaction;

constexpr UIColor defaultTintColor = UIColor::rgb(0x1A73E8);

/// Without a negative size. Nothing, and a log line, when it is not finite.
std::optional<CGRect> usable(const CGRect& frame) {
    // A width of -20 at x = 100 becomes a width of 20 at x = 80. The result is checked too, since
    // finite numbers can overflow when added.
    const CGRect upright(frame.minX(), frame.minY(), frame.width(), frame.height());
    if (!frame.isFinite() || !upright.isFinite()) {
        NSLog("Ignoring a frame that is not finite");
        return std::nullopt;
    }
    return upright;
}

} // namespace

UIView::UIView(CGRect frame) : frame_(usable(frame).value_or(CGRect{})), layout_(*this) {}

UIView::UIView(const NSCoder& /*coder*/) : UIView() {
    isFromNib_ = true;
}

UIView::~UIView() {
    // The node is told first, while the view's members and its links to other views are still in
    // place.
    layout_->viewWillBeDestroyed();
    for (const auto& subview : subviews_) {
        // A subview that someone else holds outlives this view and must not keep a pointer to it.
        subview->superview_ = nullptr;
    }
}

Class& UIView::staticClass() {
    static Class& cls = ClassBuilder<UIView, UIResponder>().initializer<NSCoder>("initWithCoder:").build();
    return cls;
}

// Geometry

void UIView::setFrame(CGRect frame) {
    const auto next = usable(frame);
    if (!next) {
        return;
    }
    // This comes before the comparison, so Motion hears of a frame even when it equals the current
    // one.
    animation::Motion::willSetFrame(*this, frame_, *next);
    if (*next != frame_) {
        // The node receives the old frame, while frame_ already holds the new one.
        layout_->frameDidChange(std::exchange(frame_, *next));
        setNeedsDisplay();
    }
}

void UIView::setBoundsOrigin(CGPoint origin) {
    // The zero size is there only to reuse the check for finite numbers. An origin that fails it
    // is never stored.
    if (usable({origin, {}}) && std::exchange(boundsOrigin_, origin) != origin) {
        setNeedsLayout();
        setNeedsDisplay();
    }
}

void UIView::setCenter(CGPoint center) {
    const CGPoint origin = center - CGPoint{frame_.size.width / 2, frame_.size.height / 2};
    // Halving the size and adding it back can round differently, so an unchanged center keeps the
    // exact origin and does not count as a move.
    setFrame({center == this->center() ? frame_.origin : origin, frame_.size});
}

/// What to add to a point in this view to have it in the coordinates of the top view's frame.
CGPoint UIView::offsetOnScreen() const {
    // A view at (10, 20) in a top view at (0, 100) whose bounds start at (0, 50) gets (10, 20) +
    // (0, 100) - (0, 50) = (10, 70), if its own bounds start at zero.
    return frame_.origin - boundsOrigin_ + (superview_ != nullptr ? superview_->offsetOnScreen() : CGPoint{});
}

CGPoint UIView::convertTo(CGPoint point, const UIView* view) const {
    // Both views must be in one tree; then what their common ancestors add cancels out.
    return point + (offsetOnScreen() - (view != nullptr ? *view : top()).offsetOnScreen());
}

CGPoint UIView::convertFrom(CGPoint point, const UIView* view) const {
    return (view != nullptr ? *view : top()).convertTo(point, this);
}

CGRect UIView::convertTo(CGRect rect, const UIView* view) const {
    // Views are only shifted against each other, never scaled, so the size stays as it is.
    return {convertTo(rect.origin, view), rect.size};
}

UIEdgeInsets UIView::safeAreaInsets() const {
    if (superview_ == nullptr) {
        return {};
    }
    // Each level asks the one above, up to a top view, which has no insets unless it overrides
    // this method.
    return detail::unsafeReach(superview_->safeAreaInsets(), superview_->bounds(), frame_);
}

CGRect UIView::safeAreaLayoutFrame() const {
    return bounds().inset(safeAreaInsets());
}

// Appearance

void UIView::setAlpha(CGFloat alpha) {
    // A value that is not a number would pass through clamp, so it leaves the alpha as it was.
    alpha = std::isnan(alpha) ? alpha_ : std::clamp(alpha, 0.0, 1.0);
    animation::Motion::willSet(*this, animation::Property::alpha, alpha_, alpha);
    if (std::exchange(alpha_, alpha) != alpha) {
        setNeedsDisplay();
    }
}

void UIView::setHidden(bool hidden) {
    if (std::exchange(isHidden_, hidden) != hidden) {
        setNeedsDisplay();
    }
}

UIColor UIView::tintColor() const {
    if (tintColor_) {
        return *tintColor_;
    }
    return superview_ != nullptr ? superview_->tintColor() : defaultTintColor;
}

void UIView::setTintColor(std::optional<UIColor> color) {
    if (std::exchange(tintColor_, color) != color) {
        // Views further down may inherit this color, so they are marked along with this one.
        detail::setTreeNeedsLayout(*this);
        setNeedsDisplay();
    }
}

void UIView::draw(Canvas& /*canvas*/, const CGRect& /*bounds*/) const {}

void UIView::setNeedsDisplay() {
    // A tree whose top is not a window asks for no frame.
    if (dynamic_cast<const UIWindow*>(&top()) != nullptr) {
        Stage::main().setNeedsFrame();
    }
}

// Hierarchy

const UIView& UIView::top() const {
    return superview_ != nullptr ? superview_->top() : *this;
}

std::shared_ptr<UIWindow> UIView::window() const {
    return std::const_pointer_cast<UIWindow>(strong(dynamic_cast<const UIWindow*>(&top())));
}

void UIView::addSubview(std::shared_ptr<UIView> view) {
    // Adding an ancestor would close a circle of owners, and every walk up the tree would run
    // forever.
    if (!view || isDescendantOf(*view)) {
        NSLog("A subview must be a view that is neither the receiver nor one of its ancestors");
        return;
    }
    // A view that is already here only moves to the front, and the observers are not told, as none
    // has come or gone.
    if (view->superview_ == this) {
        bringSubviewToFront(*view);
        return;
    }
    // An observer of the old superview may put the view somewhere else yet.
    while (view->superview_ != nullptr) {
        view->removeFromSuperview();
    }
    view->superview_ = this;
    // The node is told after superview_ is set and before the move below empties the pointer.
    view->layout_->didJoinSuperview();
    subviews_.push_back(std::move(view));
    subviewsDidChange();
}

void UIView::bringSubviewToFront(const UIView& view) {
    const auto position = std::ranges::find(subviews_, &view, &std::shared_ptr<UIView>::get);
    if (position != subviews_.end() && position + 1 != subviews_.end()) {
        // Only this view changes its place among the others: bringing A forward in [A, B, C] gives
        // [B, C, A].
        std::rotate(position, position + 1, subviews_.end());
        setNeedsDisplay();
    }
}

void UIView::removeFromSuperview() {
    if (superview_ == nullptr) {
        return;
    }
    // The superview's list may hold the last reference, and erasing it would destroy this view in
    // the middle of the method.
    const auto keptAlive = strong(this);
    // The node is told while superview_ still points to the view being left.
    layout_->willLeaveSuperview();
    UIView& superview = *std::exchange(superview_, nullptr);
    // It is there once, and the last to be added are the likeliest to go.
    const auto entry = std::ranges::find(std::views::reverse(superview.subviews_), keptAlive);
    // The base of a reverse iterator lies one past its element, hence the step. For B in [A, B, C]
    // the base is at C, and after the step it is at B.
    superview.subviews_.erase(std::next(entry).base());
    superview.subviewsDidChange();
}

bool UIView::isDescendantOf(const UIView& view) const {
    return this == &view || (superview_ != nullptr && superview_->isDescendantOf(view));
}

std::shared_ptr<void> UIView::observeSubviews(std::function<void()> handler) {
    // The list keeps only a weak pointer, so dropping the token ends the observation. Expired
    // entries are cleared when the next observer is added.
    const auto token = std::make_shared<std::function<void()>>(std::move(handler));
    std::erase_if(subviewObservers_, [](const auto& observer) { return observer.expired(); });
    subviewObservers_.push_back(token);
    (*token)();
    return token;
}

void UIView::subviewsDidChange() {
    setNeedsLayout();
    setNeedsDisplay();
    // The loop runs over a copy because a handler may add observers or change the subviews. The
    // lock keeps a handler alive while it runs, even if it drops its own token.
    for (const auto& observer : std::vector(subviewObservers_)) {
        if (const auto handler = observer.lock()) {
            (*handler)();
        }
    }
}

// Layout

NSLayoutXAxisAnchor UIView::leadingAnchor() {
    return {{weak(this), Attribute::leading}};
}

NSLayoutXAxisAnchor UIView::trailingAnchor() {
    return {{weak(this), Attribute::trailing}};
}

NSLayoutXAxisAnchor UIView::centerXAnchor() {
    return {{weak(this), Attribute::centerX}};
}

NSLayoutYAxisAnchor UIView::topAnchor() {
    return {{weak(this), Attribute::top}};
}

NSLayoutYAxisAnchor UIView::bottomAnchor() {
    return {{weak(this), Attribute::bottom}};
}

NSLayoutYAxisAnchor UIView::centerYAnchor() {
    return {{weak(this), Attribute::centerY}};
}

NSLayoutDimension UIView::widthAnchor() {
    return {{weak(this), Attribute::width}};
}

NSLayoutDimension UIView::heightAnchor() {
    return {{weak(this), Attribute::height}};
}

bool UIView::translatesAutoresizingMaskIntoConstraints() const {
    // The flag is not stored here; it is the opposite of the node's own state.
    return !layout_->isConstrained();
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    layout_->setConstrained(!translates);
}

NSLayoutConstraints UIView::constraints() const {
    return layout_->heldConstraints();
}

void UIView::removeConstraint(NSLayoutConstraint& constraint) {
    if (layout_->holds(constraint)) {
        constraint.setActive(false);
    }
}

CGSize UIView::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
}

void UIView::invalidateIntrinsicContentSize() {
    // The node tracks each axis by itself, and a new intrinsic size can affect both.
    layout_->setNeedsSolving(layout::Axis::horizontal);
    layout_->setNeedsSolving(layout::Axis::vertical);
    if (superview_ != nullptr) {
        superview_->subviewDidChangeIntrinsicSize();
    }
}

void UIView::setNeedsLayout() {
    layout_->setNeedsLayout();
}

void UIView::layoutIfNeeded() {
    layout_->layoutIfNeeded();
}

// Animation

void UIView::animate(UIViewAnimation animation, FunctionRef<void()> changes, AnimationCompletion completion) {
    // The completion is moved in because it runs later, when the caller's variables may be gone.
    Transaction::run(Transaction::Kind::plain, animation, changes, std::move(completion));
}

void UIView::animateKeyframes(UIViewAnimation animation, FunctionRef<void()> keyframes,
                              AnimationCompletion completion) {
    Transaction::run(Transaction::Kind::keyframes, animation, keyframes, std::move(completion));
}

void UIView::addKeyframe(double relativeStartTime, double relativeDuration, FunctionRef<void()> changes) {
    Transaction::runKeyframe(relativeStartTime, relativeDuration, changes);
}

bool UIView::isAnyAnimationRunning() {
    return Transaction::isAnyMovingOnScreen();
}

CGRect UIView::presentationFrame() const {
    return animation::Motion::presentedFrame(*this, frame_);
}

CGFloat UIView::presentationAlpha() const {
    return animation::Motion::presented(*this, animation::Property::alpha, alpha_);
}

// Input

std::shared_ptr<UIView> UIView::hitTest(CGPoint point, const UIEvent* event) {
    // This tests the alpha and bounds that were set, not those an animation shows, so a view
    // fading in to 1 takes touches at once. Parts of a subview outside these bounds cannot be hit.
    if (isHidden_ || alpha_ < detail::leastAlphaForInput || !isUserInteractionEnabled_ || !bounds().contains(point)) {
        return nullptr;
    }
    // The order is front to back, so the view drawn on top wins. The copy keeps the subviews alive
    // and the loop valid if an overridden hitTest changes the hierarchy.
    for (const auto& subview : std::vector(subviews_.rbegin(), subviews_.rend())) {
        if (auto hit = subview->hitTest(convertTo(point, subview.get()), event)) {
            return hit;
        }
    }
    return strong(this);
}

void UIView::addGestureRecognizer(std::shared_ptr<UIGestureRecognizer> recognizer) {
    // A recognizer serves one view at a time and leaves its previous one here. Adding it to the
    // same view again moves it to the end instead of listing it twice.
    if (const auto previous = std::exchange(recognizer->view_, weak(this)).lock()) {
        std::erase(previous->gestureRecognizers_, recognizer);
    }
    gestureRecognizers_.push_back(std::move(recognizer));
}

std::shared_ptr<UIResponder> UIView::nextResponder() const {
    // The pointer is weak, so a view that outlives its controller passes events straight to its
    // superview.
    if (auto controller = controller_.lock()) {
        return controller;
    }
    return superview();
}

} // namespace platform
