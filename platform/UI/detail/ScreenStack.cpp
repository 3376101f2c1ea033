/*
 * Brings a window's views in line with its root controller and the chain of presented_
 * controllers. update(), or the end of an animation, enters catchUp(), which calls takeNextStep()
 * until nothing is left to do or a sheet is still moving. Each step changes one thing: the root,
 * the visibility or the sheets. movement_ marks a sheet on its way and holds back both further
 * steps and completions until it has ended.
 */
#include "platform/UI/detail/ScreenStack.hpp"

#include "platform/Runtime/ScopeExit.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/UI/detail/Chrome.hpp"
#include "platform/UI/detail/Sheet.hpp"

#include <algorithm>

namespace platform::detail {

void ScreenStack::update(bool animated, UIViewController::Completion completion) {
    // The latest call decides for all sheet changes still to come, including those asked for
    // earlier.
    wantsAnimation_ = animated;
    if (completion) {
        completions_.push_back(std::move(completion));
    }
    catchUp();
}

void ScreenStack::layout() {
    // A root view that was loaded before its window is shown has the right size already.
    for (const auto& root : {root_, window_.rootViewController()}) {
        // viewIfLoaded() keeps layout from loading the view of a root that is not shown yet.
        if (root && root->viewIfLoaded()) {
            root->view()->setFrame(window_.bounds());
        }
    }
    for (const auto& sheet : sheets_) {
        sheet->setFrame(window_.bounds());
    }
}

void ScreenStack::raisePresentedViews() {
    for (const auto& sheet : sheets_) {
        window_.bringSubviewToFront(*sheet);
    }
}

void ScreenStack::catchUp() {
    if (isCatchingUp_) {
        return;
    }
    const auto keepAlive = strong(&window_);
    {
        isCatchingUp_ = true;
        const ScopeExit done([this] { isCatchingUp_ = false; });
        while (takeNextStep()) {
        }
    }
    // Runs after the guard has been released, so a completion that calls update() gets its steps
    // taken at once. The list is detached first, because such a call may add to completions_.
    if (!movement_) {
        for (const auto& completion : std::exchange(completions_, {})) {
            completion();
        }
    }
}

bool ScreenStack::takeNextStep() {
    if (movement_) {
        const bool hasEnded = movement_->hasEnded;
        if (hasEnded) {
            finishMovement();
        }
        return hasEnded;
    }
    isAnimated_ = false;
    if (root_ && root_ != window_.rootViewController()) {
        // Only removes the old root. The next step finds root_ empty and adds the new one if the
        // window is visible.
        removeRoot();
    } else if (isVisible_ == window_.isHidden()) {
        isVisible_ = !isVisible_;
        updateAppearances();
    } else if (!root_ && isVisible_ && window_.rootViewController()) {
        addRoot();
    } else {
        return changeSheets();
    }
    return true;
}

bool ScreenStack::changeSheets() {
    isAnimated_ = wantsAnimation_ && isVisible_;
    // Compares the sheets with the chain from the bottom up. With sheets A, B, C and a chain A, D,
    // the first mismatch is at index 1: C goes at once, B moves out, and a later step presents D.
    auto wanted = root_ ? root_->presented_ : nullptr;
    for (std::size_t index = 0; index < sheets_.size(); ++index) {
        if (sheets_[index]->controller() != wanted) {
            dismissFrom(index);
            return true;
        }
        // wanted is not null here, since it equals the controller of an existing sheet.
        wanted = wanted->presented_;
    }
    if (wanted) {
        present(wanted);
    }
    return wanted != nullptr;
}

void ScreenStack::addRoot() {
    root_ = window_.rootViewController();
    root_->view()->setFrame(window_.bounds());
    window_.addSubview(root_->view());
    root_->moveTo(Appearance::appearing, false);
    // Layout falls between appearing and the appeared that updateAppearances() then sends.
    window_.layoutIfNeeded();
    updateAppearances();
}

void ScreenStack::removeRoot() {
    while (!sheets_.empty()) {
        removeTopSheet();
    }
    // Must come before root_ is emptied, as it works on root_. It also keeps the old root's view
    // from staying hidden after it has left the window.
    setRootCovered(false);
    const auto root = std::exchange(root_, nullptr);
    root->moveTo(Appearance::disappearing, false);
    root->view()->removeFromSuperview();
    root->moveTo(Appearance::disappeared, false);
}

void ScreenStack::present(const std::shared_ptr<UIViewController>& controller) {
    const auto sheet = make<Sheet>(window_.bounds(), controller);
    sheets_.push_back(sheet);
    window_.addSubview(sheet);
    moveTopSheet(true);
}

void ScreenStack::dismissFrom(std::size_t index) {
    while (sheets_.size() > index + 1) {
        removeTopSheet();
    }
    moveTopSheet(false);
}

void ScreenStack::moveTopSheet(bool isIn) {
    // Without animation the movement counts as ended from the start, so the next takeNextStep()
    // finishes it.
    movement_ = {.isIn = isIn, .hasEnded = !isAnimated_};
    updateAppearances();
    window_.layoutIfNeeded();
    if (!isAnimated_) {
        return;
    }
    Sheet& sheet = *sheets_.back();
    const auto didEnd = [this, window = weak(&window_)](bool /*finished*/) {
        // The window is checked before this object's members are touched, since the animation may
        // outlast both.
        if (!window.expired()) {
            movement_->hasEnded = true;
            catchUp();
        }
    };
    // Puts the sheet at the opposite end first, outside the animation, to give the movement its
    // starting point.
    sheet.setIn(!isIn);
    UIView::animate(
        chrome::transition, [&] { sheet.setIn(isIn); }, didEnd);
}

void ScreenStack::finishMovement() {
    // movement_ is cleared before updateAppearances(), which then treats the remaining sheets as
    // settled.
    if (!std::exchange(movement_, std::nullopt)->isIn) {
        removeTopSheet();
    }
    updateAppearances();
}

void ScreenStack::removeTopSheet() {
    const auto sheet = std::move(sheets_.back());
    sheets_.pop_back();
    sheet->controller()->moveTo(Appearance::disappearing, isAnimated_);
    sheet->removeFromSuperview();
    sheet->controller()->moveTo(Appearance::disappeared, isAnimated_);
}

void ScreenStack::setRootCovered(bool isCovered) {
    // Acts on a change only, so other updates leave the hidden flag of the root view alone.
    if (std::exchange(isRootCovered_, isCovered) != isCovered) {
        root_->view()->setHidden(isCovered);
    }
}

// While a full-screen sheet moves in, it is appearing and the screens below are disappearing; once
// it has arrived they are disappeared and hidden. A sheet that is not full-screen leaves those
// below as they were. The list owns its controllers, so none can be freed by a life-cycle method
// during the calls.
void ScreenStack::updateAppearances() {
    using enum UIViewController::Appearance;
    if (!root_) {
        return;
    }
    // From the top down: what a full-screen sheet does, all below it do in reverse.
    std::vector<std::pair<std::shared_ptr<UIViewController>, Appearance>> targets;
    Appearance below = appeared;
    for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
        const bool moves = movement_ && sheet == sheets_.rbegin();
        const Appearance own = !moves ? below : movement_->isIn ? appearing : disappearing;
        targets.emplace_back((*sheet)->controller(), own);
        (*sheet)->setHidden(own == disappeared);
        if ((*sheet)->isFullScreen()) {
            below = !moves ? disappeared : movement_->isIn ? disappearing : appearing;
        }
    }
    targets.emplace_back(root_, below);
    setRootCovered(below == disappeared);

    // Those that leave are told first, and the frontmost of the others last.
    std::ranges::reverse(targets);
    for (const bool leaving : {true, false}) {
        for (const auto& [controller, appearance] : targets) {
            if (leaving == (appearance == disappearing || appearance == disappeared)) {
                // In a hidden window every controller is moved to disappeared, whatever its place
                // in the stack.
                controller->moveTo(isVisible_ ? appearance : disappeared, isAnimated_);
            }
        }
    }
}

} // namespace platform::detail
