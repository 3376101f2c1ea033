#pragma once

#include "platform/UI/UITouch.hpp"

#include <memory>
#include <vector>

namespace platform {

class Canvas;
class UIWindow;

namespace detail {
class TouchSequence;
}

/// All windows, as the backend sees them: it draws them and hands them input, in screen coordinates. Main thread only.
class Stage {
public:
    static Stage& main();

    /// From back to front, the hidden ones included.
    std::vector<std::shared_ptr<UIWindow>> windows() const;

    /// Something in a window needs layout or looks different now.
    void setNeedsFrame();

    /// Lays out what needs it. While `UIView::isAnyAnimationRunning()`, the backend goes on with further frames.
    void update();
    void draw(Canvas& canvas) const;

    /// Runs the transition of a rotation.
    void resize(CGSize size, UIEdgeInsets safeAreaInsets = {});

    /// The view that a touch at the point would go to, top window first.
    std::shared_ptr<UIView> hitTest(CGPoint point) const;

    /// One touch at a time. A touch that begins while another is down cancels that one.
    void handleTouch(const UITouch& touch);
    void handleScroll(CGPoint point, CGSize delta);
    /// Cancels the touch that is down, if any. Its remaining phases are ignored.
    void cancelTouch();

private:
    friend class UIWindow;

    /// Adds the window, or moves it, in front of the others of its level.
    void orderFront(UIWindow& window);
    void setKeyWindow(const std::shared_ptr<UIWindow>& window);

    std::vector<std::weak_ptr<UIWindow>> windows_;
    std::weak_ptr<UIWindow> keyWindow_;
    std::shared_ptr<detail::TouchSequence> touch_;
};

} // namespace platform
