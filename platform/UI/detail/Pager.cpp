/*
 * Switches between the pages of a container's children as a small state machine. show() records
 * the wanted controller, and catchUp() loops through beginSwitch() and finishSwitch() until the
 * current page holds it. An animated switch leaves the loop in the switching phase; when the
 * animation ends, its callback sets the arrived phase and calls catchUp() again.
 */
#include "platform/UI/detail/Pager.hpp"

#include "platform/Runtime/ScopeExit.hpp"
#include "platform/UI/detail/Chrome.hpp"

namespace platform::detail {
namespace {

// In widths of the pager: at a width of 400, a page behind lies at x = -120 and one ahead at x =
// 400.
constexpr CGFloat positionBehind = -0.3;
constexpr CGFloat positionAhead = 1;

} // namespace

Pager::Pager(CGRect frame, MakePage makePage) : UIView(frame), makePage_(std::move(makePage)) {
    setClipsToBounds(true);
}

void Pager::show(std::shared_ptr<UIViewController> controller, Slide slide) {
    wanted_ = std::move(controller);
    wantedSlide_ = slide;
    if (current_) {
        current_->setNeedsLayout();
    }
    catchUp();
}

void Pager::setContainerAppearance(Appearance appearance, bool animated) {
    containerAppearance_ = appearance;
    updateAppearances(animated);
}

void Pager::layoutSubviews() {
    for (const auto& page : {leaving_, current_}) {
        if (page) {
            page->setFrame({{page->position() * bounds().width(), 0}, bounds().size});
        }
    }
}

std::shared_ptr<UIView> Pager::hitTest(CGPoint point, const UIEvent* event) {
    const auto hit = UIView::hitTest(point, event);
    // Returning the pager itself keeps the touch from the pages and also from whatever lies below
    // the pager.
    return hit && phase_ != Phase::resting ? strong(this) : hit;
}

void Pager::catchUp() {
    // Life-cycle methods called from the loop may call show() again. That inner call returns here,
    // and the outer loop then sees the new wanted_.
    if (std::exchange(isCatchingUp_, true)) {
        return;
    }
    // A life-cycle method may drop the last other reference to the pager. This one is declared
    // before the scope guard, so it is released after the guard has written to the member.
    const auto keepAlive = strong(this);
    const ScopeExit done([this] { isCatchingUp_ = false; });
    while (phase_ != Phase::switching) {
        if (phase_ == Phase::arrived) {
            finishSwitch();
        } else if (wanted_ != (current_ ? current_->controller() : nullptr)) {
            beginSwitch();
        } else {
            break;
        }
    }
}

void Pager::beginSwitch() {
    // Copied, because updateAppearances() below may lead to another show() that overwrites
    // wantedSlide_.
    const Slide slide = wantedSlide_;
    auto page = wanted_ ? makePage_(wanted_) : nullptr;
    leaving_ = std::exchange(current_, std::move(page));
    isAnimated_ = slide != Slide::none && leaving_ && current_ && containerAppearance_ == Appearance::appeared;
    phase_ = isAnimated_ ? Phase::switching : Phase::arrived;
    if (current_) {
        addSubview(current_);
        layoutSubviews();
    }
    updateAppearances(isAnimated_);
    if (window()) {
        layoutIfNeeded();
    }
    if (isAnimated_) {
        slidePages(slide);
    }
}

void Pager::slidePages(Slide slide) {
    const bool isForward = slide == Slide::forward;
    bringSubviewToFront(isForward ? *current_ : *leaving_);
    current_->setPosition(isForward ? positionAhead : positionBehind);
    // Sets the starting frames outside the animation, so that only the way from there is animated.
    layoutSubviews();
    const auto move = [&] {
        current_->setPosition(0);
        leaving_->setPosition(isForward ? positionBehind : positionAhead);
        layoutSubviews();
    };
    animate(chrome::transition, move, [self = weak(this)](bool /*finished*/) {
        if (const auto pager = self.lock()) {
            pager->phase_ = Phase::arrived;
            pager->catchUp();
        }
    });
}

void Pager::finishSwitch() {
    // Cleared first, so that updateAppearances() no longer finds the old page and cannot move it
    // back to disappearing.
    if (const auto page = std::exchange(leaving_, nullptr)) {
        page->removeFromSuperview();
        page->controller()->moveTo(Appearance::disappeared, isAnimated_);
    }
    phase_ = Phase::resting;
    updateAppearances(isAnimated_);
}

void Pager::updateAppearances(bool animated) {
    using enum UIViewController::Appearance;
    if (const auto page = leaving_) {
        page->controller()->moveTo(containerAppearance_ == disappeared ? disappeared : disappearing, animated);
    }
    if (const auto page = current_) {
        // An unanimated switch passes through here too, in the arrived phase, so the child is told
        // appearing before finishSwitch() makes it appeared.
        const bool isOnItsWay = phase_ != Phase::resting && containerAppearance_ == appeared;
        page->controller()->moveTo(isOnItsWay ? appearing : containerAppearance_, animated);
    }
}

} // namespace platform::detail
