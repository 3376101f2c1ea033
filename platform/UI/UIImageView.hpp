#pragma once

#include "platform/UI/UIImage.hpp"
#include "platform/UI/UIView.hpp"

namespace platform {

/// An image, as large as fits its bounds without distortion. It takes no touches.
class PLATFORM_EXPORT UIImageView : public UIView {
public:
    explicit UIImageView(CGRect frame = {});
    explicit UIImageView(const NSCoder& coder);
    static Class& staticClass();

    const std::optional<UIImage>& image() const { return image_; }
    void setImage(std::optional<UIImage> image);

    CGSize intrinsicContentSize() const override;
    void draw(Canvas& canvas, const CGRect& bounds) const override;

private:
    std::optional<UIImage> image_;
};

} // namespace platform
