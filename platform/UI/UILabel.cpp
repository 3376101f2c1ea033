/*
 * Draws text that first shrinks and then loses lines when its bounds are too small. The setters go
 * through one method that drops two cached results, the unwrapped size used for layout and the
 * fitted text used for drawing. Both are worked out again when next asked for, inside const
 * methods, which is why they are mutable.
 */
#include "platform/UI/UILabel.hpp"

#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/UI/Canvas.hpp"

#include <cmath>

namespace platform {
namespace {

constexpr CGFloat scaleStep = 0.05;

Text withLines(Text text, int numberOfLines) {
    text.numberOfLines = numberOfLines;
    return text;
}

// With a line limit, the text is cut if it would be taller without the limit. Text that needs
// three lines of 20 but may have two compares 60 with min(40, size.height) and does not fit. A
// limit of 0 leaves only the height of the bounds to decide.
bool fitsUncut(const Text& text, CGSize size) {
    if (text.numberOfLines == 1) {
        return text.measure().width <= size.width;
    }
    return withLines(text, 0).measure(size.width).height <= std::min(text.measure(size.width).height, size.height);
}

} // namespace

UILabel::UILabel(CGRect frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

UILabel::UILabel(const NSCoder& coder) : UIView(coder) {
    setUserInteractionEnabled(false);
}

Class& UILabel::staticClass() {
    static Class& cls = ClassBuilder<UILabel, UIView>().initializer<NSCoder>("initWithCoder:").build();
    return cls;
}

// A property that affects the text must be changed through here, or stale measurements stay in
// use. Setting an equal value costs no layout.
template <class T>
[[gnu::visibility("hidden")]] void UILabel::change(T& property, T value) {
    if (property != value) {
        property = std::move(value);
        naturalSize_.reset();
        fitted_.reset();
        invalidateIntrinsicContentSize();
        setNeedsDisplay();
    }
}

void UILabel::setText(std::optional<std::string> text) {
    // The optional is kept beside the drawn string so that text() can still tell no text from
    // empty text.
    string_ = std::move(text);
    change(text_.string, string_.value_or(""));
}

void UILabel::setFont(UIFont font) {
    change(text_.font, std::move(font));
}

void UILabel::setTextColor(std::optional<UIColor> color) {
    change(text_.color, color.value_or(UIColor::black()));
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    change(text_.alignment, alignment);
}

void UILabel::setNumberOfLines(int count) {
    change(text_.numberOfLines, std::max(count, 0));
}

void UILabel::setMinimumScaleFactor(CGFloat factor) {
    // Zero, a negative number and NaN all fail the comparison and give 1, which means no
    // shrinking.
    change(minimumScaleFactor_, factor > 0 ? std::min(factor, 1.0) : 1);
}

CGSize UILabel::naturalSize() const {
    if (!naturalSize_) {
        naturalSize_ = text_.measure();
    }
    return *naturalSize_;
}

CGSize UILabel::intrinsicContentSize() const {
    const CGSize natural = naturalSize();
    const CGFloat width = bounds().width();
    // Until layout has given a width, the natural size stands. After that only the height follows
    // the wrapping, while the width asked for remains the natural one.
    const bool wraps = intrinsicHeightFollowsWidth() && width > 0 && width < natural.width;
    return {natural.width, wraps ? text_.measure(width).height : natural.height};
}

/// Shrinks the font as far as it may, and then gives up the lines that there is no room for.
UILabel::Fitted UILabel::fit(CGSize size) const {
    Text text = text_;
    for (CGFloat scale = 1; scale > minimumScaleFactor_ && !fitsUncut(text, size);) {
        // The last step stops exactly at the minimum: with 0.88 the scales are 0.95, 0.9 and 0.88.
        // Each font is made from the original one, so the steps do not multiply up.
        scale = std::max(scale - scaleStep, minimumScaleFactor_);
        text.font = text_.font.withSize(text_.font.pointSize() * scale);
    }
    CGFloat height = text.measure(size.width).height;
    if (text.numberOfLines != 1 && height > size.height) {
        const CGFloat lineHeight = std::max(withLines(text, 1).measure().height, 1.0);
        // Bounds 50 high with lines of 20 keep two lines. At least one is kept, since 0 would mean
        // no limit.
        text.numberOfLines = std::max(static_cast<int>(size.height / lineHeight), 1);
        height = text.measure(size.width).height;
    }
    return {size, std::move(text), height};
}

void UILabel::draw(Canvas& canvas, const CGRect& bounds) const {
    if (text_.string.empty() || bounds.isEmpty()) {
        return;
    }
    if (!fitted_ || fitted_->boundsSize != bounds.size) {
        fitted_ = fit(bounds.size);
    }
    const CGFloat top = std::round(bounds.midY() - fitted_->height / 2);
    canvas.drawText(fitted_->text, {bounds.minX(), top, bounds.width(), fitted_->height});
}

} // namespace platform
