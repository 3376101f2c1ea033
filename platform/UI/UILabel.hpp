#pragma once

#include "platform/UI/Text.hpp"
#include "platform/UI/UIView.hpp"

namespace platform {

/// Text, centred vertically in its bounds. It takes no touches.
class PLATFORM_EXPORT UILabel : public UIView {
public:
    explicit UILabel(CGRect frame = {});
    explicit UILabel(const NSCoder& coder);
    static Class& staticClass();

    const std::optional<std::string>& text() const { return string_; }
    void setText(std::optional<std::string> text);
    const UIFont& font() const { return text_.font; }
    void setFont(UIFont font);
    UIColor textColor() const { return text_.color; }
    /// Without one, black.
    void setTextColor(std::optional<UIColor> color);
    void setTextAlignment(NSTextAlignment alignment);
    /// 0 for as many as the text needs at the width that layout gives the label.
    void setNumberOfLines(int count);
    /// Below 1, the font shrinks down to this fraction of its size before the text is cut.
    void setMinimumScaleFactor(CGFloat factor);

    CGSize intrinsicContentSize() const override;
    void draw(Canvas& canvas, const CGRect& bounds) const override;

protected:
    bool intrinsicHeightFollowsWidth() const override { return text_.numberOfLines != 1; }

private:
    /// The text as it is drawn in bounds of some size.
    struct Fitted {
        CGSize boundsSize;
        Text text;
        CGFloat height = 0;
    };

    template <class T>
    void change(T& property, T value);
    CGSize naturalSize() const;
    Fitted fit(CGSize size) const;

    std::optional<std::string> string_;
    Text text_;
    CGFloat minimumScaleFactor_ = 1;
    mutable std::optional<CGSize> naturalSize_;
    mutable std::optional<Fitted> fitted_;
};

} // namespace platform
