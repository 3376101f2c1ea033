#pragma once

#include "platform/UI/UIControl.hpp"
#include "platform/UI/UIImageView.hpp"
#include "platform/UI/UILabel.hpp"

#include <map>

namespace platform {

/// An image and a title side by side, centred. A state without a value of its own uses the normal state's.
class PLATFORM_EXPORT UIButton : public UIControl {
public:
    explicit UIButton(CGRect frame = {});
    explicit UIButton(const NSCoder& coder);
    static Class& staticClass();

    void setTitle(std::optional<std::string> title, UIControlState state = UIControlState::normal);
    /// Without one, the tint colour.
    void setTitleColor(std::optional<UIColor> color, UIControlState state = UIControlState::normal);
    void setImage(std::optional<UIImage> image, UIControlState state = UIControlState::normal);

    /// They show the current state's values.
    UILabel& titleLabel() const { return *titleLabel_; }
    UIImageView& imageView() const { return *imageView_; }

    /// The content and a margin around it.
    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void init() override;
    void stateDidChange() override;
    void subviewDidChangeIntrinsicSize() override;

private:
    template <class T>
    using ByState = std::map<UIControlState, std::optional<T>>;

    void showState();

    ByState<std::string> titles_;
    ByState<UIColor> titleColors_;
    ByState<UIImage> images_;
    std::shared_ptr<UILabel> titleLabel_ = make<UILabel>();
    std::shared_ptr<UIImageView> imageView_ = make<UIImageView>();
};

} // namespace platform
