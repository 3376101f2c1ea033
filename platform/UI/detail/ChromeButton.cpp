#include "platform/UI/detail/ChromeButton.hpp"

#include "platform/UI/Canvas.hpp"
#include "platform/UI/detail/Chrome.hpp"

namespace platform::detail {

ChromeButton::ChromeButton(UIFont font, std::function<void()> action)
    : text_{.font = std::move(font), .alignment = NSTextAlignment::center} {
    addAction(UIControlEvents::touchUpInside, std::move(action));
}

void ChromeButton::setTitle(std::string title) {
    setAccessibilityIdentifier(title);
    text_.string = std::move(title);
    setNeedsDisplay();
}

void ChromeButton::setMuted(bool muted) {
    isMuted_ = muted;
    setNeedsDisplay();
}

void ChromeButton::draw(Canvas& canvas, const CGRect& bounds) const {
    Text text = text_;
    text.color = isMuted_ ? chrome::secondaryText : tintColor();
    if (isHighlighted()) {
        text.color.alpha *= 0.4;
    }
    const CGFloat height = text.measure().height;
    canvas.drawText(text, {bounds.minX(), bounds.midY() - height / 2, bounds.width(), height});
}

} // namespace platform::detail
