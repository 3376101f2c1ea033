#pragma once

#include "platform/UI/UIControl.hpp"
#include "platform/UI/UIImageView.hpp"
#include "platform/UI/UILabel.hpp"

namespace platform {

/// An image and a title side by side, centred. A state without a value of its own uses the normal state's.
class PLATFORM_EXPORT UIButton : public UIControl {
public:
    explicit UIButton(CGRect frame = {});
    explicit UIButton(const NSCoder& coder);
    static Class& staticClass();

    void setTitle(std::optional<std::string> title, UIControlState state = UIControlState::normal);
    void setTitleColor(std::optional<UIColor> color, UIControlState state = UIControlState::normal);
    void setImage(std::optional<UIImage> image, UIControlState state = UIControlState::normal);

    /// They show the current state's values.
    UILabel& titleLabel() const;
    UIImageView& imageView() const;

    /// The content and a margin around it.
    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
};

} // namespace platform
