/*
 * Shows an optional image scaled to its bounds and centred in them. Setting a different image asks
 * for both a new layout and a new drawing, since the image's size is the view's intrinsic size.
 */
#include "platform/UI/UIImageView.hpp"

#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/UI/Canvas.hpp"

namespace platform {

UIImageView::UIImageView(CGRect frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

UIImageView::UIImageView(const NSCoder& coder) : UIView(coder) {
    setUserInteractionEnabled(false);
}

Class& UIImageView::staticClass() {
    static Class& cls = ClassBuilder<UIImageView, UIView>().initializer<NSCoder>("initWithCoder:").build();
    return cls;
}

void UIImageView::setImage(std::optional<UIImage> image) {
    if (image_ != image) {
        image_ = std::move(image);
        invalidateIntrinsicContentSize();
        setNeedsDisplay();
    }
}

CGSize UIImageView::intrinsicContentSize() const {
    return image_ ? image_->size() : UIView::intrinsicContentSize();
}

void UIImageView::draw(Canvas& canvas, const CGRect& bounds) const {
    if (!image_) {
        return;
    }
    // The smaller of the two ratios keeps the whole image inside. An image of 100 by 50 in bounds
    // of 200 by 200 gives min(2, 4) = 2, so it is drawn 200 by 100, starting 50 below the top
    // edge.
    const CGFloat scale = std::min(bounds.width() / image_->size().width, bounds.height() / image_->size().height);
    const CGSize size{image_->size().width * scale, image_->size().height * scale};
    const CGRect rect({bounds.midX() - size.width / 2, bounds.midY() - size.height / 2}, size);
    const bool isTemplate = image_->renderingMode() == UIImage::RenderingMode::alwaysTemplate;
    canvas.drawImage(*image_, rect, isTemplate ? std::optional(tintColor()) : std::nullopt);
}

} // namespace platform
