#pragma once

#include "platform/Gtk/detail/CustomWidget.hpp"
#include "platform/Gtk/detail/SignalConnection.hpp"
#include "platform/UI/UITouch.hpp"

#include <optional>
#include <vector>

namespace platform {

/// An invisible sheet above the embedded widgets that hands pointer, touch and wheel to the views. It has a hole
/// wherever the views' hit test answers a view with a widget, and there that widget alone gets the input.
class InputSurface final : public CustomWidget {
public:
    InputSurface();

private:
    bool contains(CGPoint point) override;

    void followTouches();
    void followWheel();

    void beginTouch(CGPoint point);
    void continueTouch(UITouch::Phase phase, CGPoint offset);

    /// Where the touch that is down began, and how far it has come.
    std::optional<CGPoint> touchStart_;
    CGPoint touchOffset_;
    /// Wheel events carry no position.
    CGPoint pointer_;
    std::vector<SignalConnection> connections_;
};

} // namespace platform
