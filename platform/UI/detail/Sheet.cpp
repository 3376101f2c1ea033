/*
 * Holds a shade and, above it, a panel with the controller's view; setIn() sets their alphas and
 * layoutSubviews() places them by isIn_.
 */
#include "platform/UI/detail/Sheet.hpp"

#include "platform/UI/detail/Chrome.hpp"

namespace platform::detail {

Sheet::Sheet(CGRect frame, std::shared_ptr<UIViewController> controller)
    : UIView(frame), controller_(std::move(controller)),
      isFullScreen_(controller_->modalPresentationStyle() == UIModalPresentationStyle::fullScreen),
      slides_(controller_->modalTransitionStyle() == UIModalTransitionStyle::coverVertical) {}

void Sheet::init() {
    UIView::init();
    if (isFullScreen_) {
        shade_->setBackgroundColor(chrome::shade);
        panel_->setBackgroundColor(chrome::background);
    }
    addSubview(shade_);
    addSubview(panel_);
    panel_->addSubview(controller_->view());
}

void Sheet::setIn(bool isIn) {
    isIn_ = isIn;
    shade_->setAlpha(isIn ? 1 : 0);
    // A sliding panel stays opaque and leaves by its frame: in a sheet 800 high it moves to y =
    // 800. Any other panel fades in place.
    panel_->setAlpha(isIn || slides_ ? 1 : 0);
    layoutSubviews();
}

void Sheet::layoutSubviews() {
    const CGSize size = bounds().size;
    shade_->setFrame(bounds());
    panel_->setFrame({{0, slides_ && !isIn_ ? size.height : 0}, size});
    for (const auto& content : panel_->subviews()) {
        content->setFrame({{}, size});
    }
}

} // namespace platform::detail
