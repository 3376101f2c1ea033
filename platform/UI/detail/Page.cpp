/*
 * Stacks a controller's view and a shade in one page, and shows the shade while the page's
 * position is negative.
 */
#include "platform/UI/detail/Page.hpp"

#include "platform/UI/detail/Chrome.hpp"

namespace platform::detail {

void Page::init() {
    UIView::init();
    setBackgroundColor(chrome::background);
    addSubview(controller_->view());
    shade_->setBackgroundColor(chrome::shade.withAlphaComponent(0.12));
    shade_->setAlpha(0);
    addSubview(shade_);
}

void Page::setPosition(CGFloat position) {
    position_ = position;
    shade_->setAlpha(position < 0 ? 1 : 0);
    // Views added after init() would otherwise lie above the shade and stay unshaded.
    bringSubviewToFront(*shade_);
}

void Page::layoutSubviews() {
    shade_->setFrame(bounds());
    // Another container may have taken the controller while this page slides away.
    if (const auto& content = controller_->view(); content->superview().get() == this) {
        content->setFrame(contentFrame());
    }
}

} // namespace platform::detail
