/*
 * Holds the windows in stacking order and routes drawing, resizing and input to them. The list
 * holds weak references from back to front; windows() locks them and sorts by level, and the other
 * methods work on that snapshot, so a window stays alive while it is in use. A touch is hit-tested
 * once, when it begins, and its sequence receives the later phases until it ends or is cancelled.
 */
#include "platform/UI/Stage.hpp"

#include "platform/Foundation/NSNotificationCenter.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/UI/Backend.hpp"
#include "platform/UI/Renderer.hpp"
#include "platform/UI/UIScreen.hpp"
#include "platform/UI/UIViewController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/UI/detail/TouchSequence.hpp"
#include "platform/UI/detail/ViewTree.hpp"

#include <algorithm>

namespace platform {
namespace {

using Windows = std::vector<std::shared_ptr<UIWindow>>;

/// Collects what the controllers want to change, and animates it once the windows have their new size.
class ResizeTransition final : public UIViewControllerTransitionCoordinator {
public:
    void animateAlongsideTransition(std::function<void()> changes) override { changes_.push_back(std::move(changes)); }

    void run(const Windows& windows) {
        // It starts at full speed, because during a live resize each step replaces the one before.
        using enum UIViewAnimationOptions;
        UIView::animate({.duration = 0.2, .options = curveEaseOut | beginFromCurrentState | allowUserInteraction}, [&] {
            // The list is emptied before the first change runs, so a change that registers another
            // does not alter the vector being walked.
            for (const auto& change : std::exchange(changes_, {})) {
                change();
            }
            for (const auto& window : windows) {
                // Layout runs inside the animation block, so frames that follow from the changes
                // animate with them.
                window->layoutIfNeeded();
            }
        });
    }

private:
    std::vector<std::function<void()>> changes_;
};

void post(const char* name, const std::shared_ptr<UIWindow>& window) {
    if (window) {
        NSNotificationCenter::defaultCenter()->post({.name = name, .object = boxed(window)});
    }
}

} // namespace

Stage& Stage::main() {
    static Immortal<Stage> stage;
    return *stage;
}

Windows Stage::windows() const {
    Windows windows;
    for (const auto& entry : windows_) {
        if (auto window = entry.lock()) {
            // Inserting after equal levels keeps the stacking order among them: A, B and C with
            // levels 0, 1 and 0 come out as A, C, B.
            const auto place = std::ranges::upper_bound(windows, window->windowLevel(), {}, &UIWindow::windowLevel);
            windows.insert(place, std::move(window));
        }
    }
    return windows;
}

void Stage::orderFront(UIWindow& window) {
    if (!windows_.empty() && windows_.back().lock().get() == &window) {
        return;
    }
    std::erase_if(windows_, [&](const auto& entry) { return entry.expired() || entry.lock().get() == &window; });
    windows_.push_back(weak(&window));
    setNeedsFrame();
}

void Stage::setKeyWindow(const std::shared_ptr<UIWindow>& window) {
    // The new key window is stored before either notification goes out. A previous one that is
    // already destroyed locks to null, and nothing is posted for it.
    const auto previous = std::exchange(keyWindow_, window).lock();
    if (previous != window) {
        post(UIWindowDidResignKeyNotification, previous);
        post(UIWindowDidBecomeKeyNotification, window);
    }
}

void Stage::setNeedsFrame() {
    if (auto* backend = Backend::current()) {
        backend->requestFrame();
    }
}

void Stage::update() {
    for (const auto& window : windows()) {
        window->layoutIfNeeded();
    }
}

void Stage::draw(Canvas& canvas) const {
    for (const auto& window : windows()) {
        render(*window, canvas);
    }
}

void Stage::resize(CGSize size, UIEdgeInsets safeAreaInsets) {
    UIScreen& screen = UIScreen::main();
    const CGRect previousBounds = screen.bounds();
    const bool changesSafeArea = safeAreaInsets != screen.safeAreaInsets();
    // A zero, negative, infinite or NaN size is ignored, and the screen keeps its last usable one.
    const bool isUsable = CGRect({}, size).isFinite() && size.width > 0 && size.height > 0;
    if (!isUsable || (size == previousBounds.size && !changesSafeArea)) {
        return;
    }
    cancelTouch();

    const Windows all = windows();
    ResizeTransition transition;
    // Controllers hear of the new size while the screen still has the old one. Roots without a
    // loaded view are passed over, so that a resize does not load them.
    for (const auto& window : all) {
        if (const auto root = window->rootViewController(); root && root->viewIfLoaded()) {
            root->willTransition({.screenSize = size}, transition);
        }
    }
    screen.size_ = size;
    screen.safeAreaInsets_ = safeAreaInsets;
    for (const auto& window : all) {
        // The screen already has its new size here, so the window needs the old bounds handed to
        // it.
        window->followScreen(previousBounds);
        if (changesSafeArea) {
            detail::setTreeNeedsLayout(*window);
        }
    }
    // The windows are laid out at the new size before the animation starts, so the registered
    // changes begin from that layout.
    update();
    transition.run(all);
}

std::shared_ptr<UIView> Stage::hitTest(CGPoint point) const {
    const UITouch touch{.screenLocation = point};
    const UIEvent event{{touch}};
    Windows frontToBack = windows();
    // Front windows are asked first; one that returns no view lets the point through to the window
    // behind it.
    std::ranges::reverse(frontToBack);
    for (const auto& window : frontToBack) {
        if (auto view = window->hitTest(touch.locationIn(window.get()), &event)) {
            return view;
        }
    }
    return nullptr;
}

void Stage::handleTouch(const UITouch& touch) {
    if (touch.phase == UITouch::Phase::began) {
        // A new touch replaces one that never ended. The pending layout is then done so that the
        // hit test sees current frames.
        cancelTouch();
        update();
        touch_ = std::make_shared<detail::TouchSequence>(hitTest(touch.screenLocation));
    }
    const bool goesOn = touch.phase == UITouch::Phase::began || touch.phase == UITouch::Phase::moved;
    // The local pointer keeps the sequence alive if its handler cancels the touch. For a last
    // phase, the member is cleared first, so such a cancel finds nothing and a finished sequence
    // is not cancelled too.
    if (const auto sequence = goesOn ? touch_ : std::exchange(touch_, nullptr)) {
        sequence->handle(touch);
    }
}

void Stage::cancelTouch() {
    if (const auto sequence = std::exchange(touch_, nullptr)) {
        sequence->cancel();
    }
}

void Stage::handleScroll(CGPoint point, CGSize delta) {
    // Scrolling keeps no target between events: each one goes to the view under the point at that
    // moment.
    if (const auto view = hitTest(point)) {
        view->handleScroll(delta);
    }
}

} // namespace platform
