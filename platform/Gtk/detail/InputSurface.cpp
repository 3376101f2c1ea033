/*
 * Turns GTK's drag, motion and scroll signals into touches and scrolls of the main stage. A drag
 * becomes one touch, from `beginTouch` through `continueTouch`, which adds GTK's offsets to the
 * remembered start. The wheel uses the position that the motion controller last stored. `contains`
 * decides for a point whether the surface or an embedded widget below it is the target.
 */
#include "platform/Gtk/detail/InputSurface.hpp"

#include "platform/Gtk/detail/EmbeddedWidget.hpp"
#include "platform/UI/Stage.hpp"

namespace platform {
namespace {

constexpr CGFloat pointsPerWheelNotch = 60;

} // namespace

InputSurface::InputSurface() {
    followTouches();
    followWheel();
}

bool InputSurface::contains(CGPoint point) {
    if (EmbeddedWidget::all().empty()) {
        return true;
    }
    // GTK goes on to the widgets below, and of those that overlap here it must find the right one.
    const EmbeddedWidget* target = EmbeddedWidget::in(Stage::main().hitTest(point).get());
    // Every widget is set, not just the target, so that the one chosen for an earlier point gives
    // the pointer up.
    for (const auto& embedded : EmbeddedWidget::all()) {
        embedded->setTakesPointer(embedded.get() == target);
    }
    // False makes the hole: the point then does not belong to this surface.
    return target == nullptr;
}

void InputSurface::followTouches() {
    using enum UITouch::Phase;
    GtkGesture* drag = gtk_gesture_drag_new();
    gtk_widget_add_controller(widget(), GTK_EVENT_CONTROLLER(drag));
    connections_.emplace_back(drag, "drag-begin", [this](double x, double y) { beginTouch({x, y}); });
    connections_.emplace_back(drag, "drag-update", [this](double x, double y) { continueTouch(moved, {x, y}); });
    connections_.emplace_back(drag, "drag-end", [this](double x, double y) { continueTouch(ended, {x, y}); });
    // This signal brings no offset, so the touch is cancelled where it was last seen.
    connections_.emplace_back(drag, "cancel", [this](GdkEventSequence*) { continueTouch(cancelled, touchOffset_); });
}

void InputSurface::followWheel() {
    GtkEventController* motion = gtk_event_controller_motion_new();
    gtk_widget_add_controller(widget(), motion);
    // A pointer can come in and scroll without moving further, so entering counts too.
    for (const char* signal : {"enter", "motion"}) {
        connections_.emplace_back(motion, signal, [this](double x, double y) { pointer_ = {x, y}; });
    }

    GtkEventController* wheel = gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_BOTH_AXES);
    gtk_widget_add_controller(widget(), wheel);
    connections_.emplace_back(wheel, "scroll", [this, wheel](double x, double y) -> gboolean {
        const GdkScrollUnit unit = gtk_event_controller_scroll_get_unit(GTK_EVENT_CONTROLLER_SCROLL(wheel));
        // Two notches of a wheel give 120 points; a touchpad's deltas pass unchanged.
        const CGFloat points = unit == GDK_SCROLL_UNIT_WHEEL ? pointsPerWheelNotch : 1;
        Stage::main().handleScroll(pointer_, {x * points, y * points});
        return GDK_EVENT_STOP;
    });
}

void InputSurface::beginTouch(CGPoint point) {
    // Clears the keyboard focus before the stage hears of the touch, so that focus taken in answer
    // to it stays.
    gtk_root_set_focus(gtk_widget_get_root(widget()), nullptr);
    touchStart_ = point;
    touchOffset_ = {};
    Stage::main().handleTouch({UITouch::Phase::began, point});
}

void InputSurface::continueTouch(UITouch::Phase phase, CGPoint offset) {
    // GTK ends a drag that it has cancelled, and repeats the last motion after a layout.
    const bool isMove = phase == UITouch::Phase::moved;
    if (!touchStart_ || (isMove && offset == touchOffset_)) {
        return;
    }
    // Built before the reset below, which discards the start: a start of (10, 20) and an offset of
    // (5, -3) give (15, 17).
    const UITouch touch{phase, *touchStart_ + offset};
    touchOffset_ = offset;
    // The touch is over before the stage handles it, so a further end or cancel finds no start and
    // is dropped.
    if (!isMove) {
        touchStart_.reset();
    }
    Stage::main().handleTouch(touch);
}

} // namespace platform
