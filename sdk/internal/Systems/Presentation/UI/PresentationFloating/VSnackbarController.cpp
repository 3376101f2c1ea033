/*
 * Places the snackbar at the bottom of the container and shows it for about three seconds. The
 * view starts at alpha 0; triggerDisplayAnimation() first renews its constraints, then fades it in
 * and out. The insets come from the delegate and the theme, and without them the constraints are
 * left as they were.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VSnackbarController.hpp"

#include "sdk/internal/Extensions/UIKit/EdgeInsets.hpp"
#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VSnackbarController::VSnackbarController(std::shared_ptr<UIView> containerView,
                                         std::shared_ptr<VSnackbarView> contentView,
                                         std::shared_ptr<const VSDKTheme> theme,
                                         std::weak_ptr<VSnackbarControllerDelegate> delegate)
    : containerView_(std::move(containerView)), contentView_(std::move(contentView)), delegate_(std::move(delegate)),
      theme_(std::move(theme)) {
    contentView_->setAlpha(0);
}

VSnackbarController::~VSnackbarController() {
    logDeallocation(*this);
}

std::optional<UIEdgeInsets> VSnackbarController::displayInsets() const {
    const auto delegate = delegate_.lock();
    const auto screen = theme_->minimizedScreen();
    // Edges are set only when the delegate and the screen both exist, so the next line can read
    // the screen.
    const auto edges = delegate && screen ? delegate->screenEdgeInsets() : std::nullopt;
    return edges ? std::optional(v_subInsets(*edges, screen->contentPadding())) : std::nullopt;
}

void VSnackbarController::applySnackbarConstraint() {
    v_logger().verbose(Tag::ui_floating_general());
    const auto insets = displayInsets();
    if (!insets) {
        return;
    }
    // Both are made together, so one test covers the two. The first ties the bottom edges and sits
    // on the container; the second fixes the height and sits on the content view.
    if (displayConstraintHeight_) {
        containerView_->removeConstraint(*displayConstraintHeight_);
        contentView_->removeConstraint(*displayConstraintBottom_);
    }
    // A bottom padding of 48 makes the snackbar 48 high.
    const CGFloat height = theme_->minimizedScreen()->contentPadding().bottom;
    displayConstraintHeight_ = v_constraint(*containerView_, *contentView_,
                                            equal(&UIView::bottomAnchor, &UIView::bottomAnchor, -insets->bottom));
    displayConstraintBottom_ = v_constraintSelf(*contentView_, equalValue(&UIView::heightAnchor, height));
    NSLayoutConstraint::activate({displayConstraintHeight_, displayConstraintBottom_});
    contentView_->setNeedsLayout();
    contentView_->layoutIfNeeded();
}

void VSnackbarController::triggerDisplayAnimation() {
    v_logger().debug(Tag::ui_floating_general());
    applySnackbarConstraint();
    // Of the 3 seconds, the first 0.9 fade in and the last 0.9, from 2.1 on, fade out; in between
    // the snackbar stays visible.
    UIView::animateKeyframes({.duration = 3, .delay = 0.01, .options = UIViewAnimationOptions::beginFromCurrentState},
                             [&] {
                                 UIView::addKeyframe(0.0, 0.3, [&] { contentView_->setAlpha(1); });
                                 UIView::addKeyframe(0.7, 0.3, [&] { contentView_->setAlpha(0); });
                             });
}

} // namespace vosket
