/*
 * Draws the toolkit's widget clipped to the view's bounds, draws nothing without a widget or an
 * area, and asks for display when the widget changes.
 */
#include "platform/UI/NativeView.hpp"

#include "platform/UI/Canvas.hpp"

namespace platform {

void NativeView::setContent(std::shared_ptr<NativeContent> content) {
    if (content_ != content) {
        content_ = std::move(content);
        setNeedsDisplay();
    }
}

void NativeView::draw(Canvas& canvas, const CGRect& bounds) const {
    if (!content_ || bounds.isEmpty()) {
        return;
    }
    canvas.pushClip({.rect = bounds});
    canvas.drawNative(*content_);
    canvas.pop();
}

} // namespace platform
