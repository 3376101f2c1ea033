/*
 * Scrolls by moving the origin of the view's own bounds, so the subviews keep their frames. Drags,
 * wheel steps, a new content size and each layout all go through setContentOffset, which clamps
 * the target and calls didScroll only when the offset really changes.
 */
#include "platform/UI/UIScrollView.hpp"

#include "platform/UI/UIPanGestureRecognizer.hpp"

#include <cmath>

namespace platform {

/// Takes only a drag along which its view can scroll, so that others still reach controls and outer views.
class [[gnu::visibility("hidden")]] UIScrollView::DragRecognizer
    : public UIPanGestureRecognizer{public : DragRecognizer() : UIPanGestureRecognizer([](UIPanGestureRecognizer& pan) {
        if (const auto view = std::static_pointer_cast<UIScrollView>(pan.view())) {
            view->drag(pan);
        }
    }){}

                                    protected : bool recognizes(const UITouch& touch)
                                        override{if (!UIPanGestureRecognizer::recognizes(touch)){return false;
} // namespace platform
const auto scrollView = std::static_pointer_cast<UIScrollView>(view());
const CGSize content = scrollView->contentSize();
const CGSize visible = scrollView->bounds().size;
// A drag of (12, -5) counts as horizontal and is taken only if the content is wider than the view.
// Equal distances count as vertical.
const bool isHorizontal = std::abs(translation().x) > std::abs(translation().y);
return isHorizontal ? content.width > visible.width : content.height > visible.height;
}
}
;

UIScrollView::UIScrollView(CGRect frame) : UIView(frame) {}

void UIScrollView::init() {
    UIView::init();
    setClipsToBounds(true);
    addGestureRecognizer(make<DragRecognizer>());
}

void UIScrollView::setContentSize(CGSize size) {
    contentSize_ = size;
    // A smaller content can leave the offset past the new end: at 500 in a view 400 high, a
    // content height of 700 brings it back to 300.
    setContentOffset(contentOffset());
}

CGPoint UIScrollView::contentOffset() const {
    return bounds().origin;
}

void UIScrollView::setContentOffset(CGPoint offset) {
    if (const CGPoint target = clamped(offset); target != contentOffset()) {
        setBoundsOrigin(target);
        didScroll();
    }
}

void UIScrollView::handleScroll(CGSize delta) {
    const CGPoint before = contentOffset();
    setContentOffset(before + CGPoint{delta.width, delta.height});
    // At an edge, or when the content fits, nothing moves, and the scroll goes on so that an outer
    // view can use it.
    if (contentOffset() == before) {
        UIView::handleScroll(delta);
    }
}

void UIScrollView::layoutSubviews() {
    // A new size changes the largest offset, so the current one is clamped again.
    setContentOffset(contentOffset());
}

CGPoint UIScrollView::clamped(CGPoint offset) const {
    // In this order, a value that is not a number becomes 0.
    const auto within = [](CGFloat value, CGFloat limit) { return std::max(0.0, std::min(value, limit)); };
    // Content smaller than the view gives a negative limit, which the outer max turns into 0.
    return {within(offset.x, contentSize_.width - bounds().width()),
            within(offset.y, contentSize_.height - bounds().height())};
}

void UIScrollView::drag(const UIPanGestureRecognizer& pan) {
    if (pan.state() == UIGestureRecognizer::State::began) {
        lastTranslation_ = {};
    }
    // Only the change since the last call counts, and it is subtracted so that the content follows
    // the finger: a translation going from 10 to 25 lowers the offset by 15.
    setContentOffset(contentOffset() - (pan.translation() - std::exchange(lastTranslation_, pan.translation())));
}

} // namespace platform
