#pragma once

#include "platform/UI/UIGestureRecognizer.hpp"
#include "platform/UI/UIView.hpp"

namespace platform::detail {

/// One touch, from down to up. It belongs to the view under it until a recogniser takes it, the innermost first.
/// Whoever has it gets exactly one last phase, which is a cancellation when its view has left the screen.
class TouchSequence {
public:
    explicit TouchSequence(std::shared_ptr<UIView> view);

    void handle(const UITouch& touch);
    void cancel();

private:
    std::shared_ptr<UIGestureRecognizer> findTaker(const UITouch& touch);
    void sendToView(UITouch touch);
    void sendToTaker(UITouch touch);

    /// Null once it has had its last phase.
    std::shared_ptr<UIView> view_;
    /// The innermost control around the view, to which the view may have been passing the touch on.
    std::shared_ptr<UIView> control_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> candidates_;
    std::shared_ptr<UIGestureRecognizer> taker_;
    CGPoint lastLocation_;
};

} // namespace platform::detail
