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

    const std::optional<std::string>& text() const;
    void setText(std::optional<std::string> text);
    const UIFont& font() const;
    void setFont(UIFont font);
    UIColor textColor() const;
    /// Without one, black.
    void setTextColor(std::optional<UIColor> color);
    void setTextAlignment(NSTextAlignment alignment);
    /// 0 for as many as the text needs at the width that layout gives the label.
    void setNumberOfLines(int count);
    /// Below 1, the font shrinks down to this fraction of its size before the text is cut.
    void setMinimumScaleFactor(CGFloat factor);

    CGSize intrinsicContentSize() const override;
    void draw(Canvas& canvas, const CGRect& bounds) const override;
};

} // namespace platform
