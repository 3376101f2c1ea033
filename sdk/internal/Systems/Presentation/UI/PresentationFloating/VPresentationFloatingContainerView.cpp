/*
 * Keeps both faces of the card in place at once and moves between them by alpha alone. init() adds
 * the two views, handleInitialContainerMode() starts the first fade, and later modes go through
 * setContainerMode(). Both ways take the pair from faces() and end in fade(). The minimised face
 * gets its size from the delegate, so refreshConstraints() has to run again when that size
 * changes.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VPresentationFloatingContainerView.hpp"

#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Systems/Presentation/UI/Presentation/Fade.hpp"

namespace vosket {

VPresentationFloatingContainerView::VPresentationFloatingContainerView(
    ContentMode initialContainer, std::shared_ptr<VMinimizedContentView> minimizedContent,
    std::shared_ptr<VMaximizedContentView> maximizedContent,
    std::weak_ptr<VPresentationFloatingContainerViewDelegate> delegate)
    : minimizedView_(std::move(minimizedContent)), maximizedView_(std::move(maximizedContent)),
      containerMode_(initialContainer), delegate_(std::move(delegate)) {}

VPresentationFloatingContainerView::~VPresentationFloatingContainerView() {
    logDeallocation(*this);
}

void VPresentationFloatingContainerView::init() {
    VCardView::init();
    // The large face goes in first, so the small one lies above it. It is anchored to the card,
    // while the small one is pinned to the top leading corner and keeps its own size as the card
    // grows.
    v_addSubview(*this, maximizedView_, anchorToContainer());
    v_addSubview(
        *this, minimizedView_,
        {equal(&UIView::topAnchor, &UIView::topAnchor), equal(&UIView::leadingAnchor, &UIView::leadingAnchor)});
    refreshConstraints();
}

void VPresentationFloatingContainerView::refreshConstraints() {
    const auto delegate = delegate_.lock();
    if (!delegate) {
        return;
    }
    const CGSize size = delegate->size(ContentMode::minimized);
    // The old pair must go first: with heights of 60 and 80 both active, the layout could not
    // satisfy both. If the delegate is gone, the old pair stays.
    NSLayoutConstraint::deactivate(miniDisplayConstraints_);
    miniDisplayConstraints_ =
        v_constraints(*this, *minimizedView_,
                      {equalValue(&UIView::heightAnchor, size.height), equalValue(&UIView::widthAnchor, size.width)});
    NSLayoutConstraint::activate(miniDisplayConstraints_);
}

VPresentationFloatingContainerView::Faces VPresentationFloatingContainerView::faces() const {
    if (containerMode_ == ContentMode::maximized) {
        return {.leaving = minimizedView_, .coming = maximizedView_};
    }
    return {.leaving = maximizedView_, .coming = minimizedView_};
}

void VPresentationFloatingContainerView::setContainerMode(ContentMode mode) {
    // Stored before the fade, since faces() picks the coming face from this field.
    containerMode_ = mode;
    handleContainerModeDidUpdate();
}

void VPresentationFloatingContainerView::handleContainerModeDidUpdate() {
    v_logger().debug(Tag::ui_floating_general());
    animateContainerModeChange(faces());
}

void VPresentationFloatingContainerView::handleInitialContainerMode() {
    v_logger().debug(Tag::ui_floating_general());
    animateInitialContainerMode(faces());
}

void VPresentationFloatingContainerView::animateContainerModeChange(const Faces& faces) {
    fade(faces, true);
}

void VPresentationFloatingContainerView::animateInitialContainerMode(const Faces& faces) {
    v_logger().debug(Tag::ui_floating_general());
    fade(faces, false);
}

void VPresentationFloatingContainerView::fade(const Faces& faces, bool fadesLeavingFace) {
    using enum UIViewAnimationOptions;
    const auto options = layoutSubviews | allowUserInteraction | beginFromCurrentState | calculationModeCubic;
    // The animation block runs before this call returns and may hold references; the completion
    // runs later, so it copies the pair, which also keeps both views alive.
    animateKeyframes(
        {.duration = fadeDuration, .options = options},
        [&] {
            for (const FadeStep& step : fadeSteps) {
                addKeyframe(step.relativeStart, step.relativeDuration, [&] {
                    // The first fade leaves the other face's alpha alone until the completion sets
                    // it to 0.
                    if (fadesLeavingFace) {
                        faces.leaving->setAlpha(step.leavingAlpha);
                    }
                    faces.coming->setAlpha(step.comingAlpha);
                });
            }
        },
        [faces](bool finished) {
            // A fade that another has replaced must not put its own faces back in the middle of that one.
            if (finished) {
                faces.leaving->setAlpha(0);
                faces.coming->setAlpha(1);
            }
        });
}

} // namespace vosket
