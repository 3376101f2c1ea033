/*
 * Builds a screen on which two GTK widgets, a red view and a text entry share space, and prints
 * what reaches them. `build` makes the views, adds them in stacking order and then adds buttons
 * whose actions change the views or the pasteboard. `ReportingView` wraps a drawing area and turns
 * its GTK signals into printed lines that start with its name. The lines are the scene's output,
 * so a change to their wording changes what a reader of the output has to look for.
 */
#include "platform/Gtk/WidgetContent.hpp"
#include "platform/Gtk/detail/SignalConnection.hpp"
#include "platform/UI/UIPasteboard.hpp"
#include "platform/UI/UITapGestureRecognizer.hpp"
#include "tests/e2e/Screen/host/Scenes.hpp"

#include <gtk/gtk.h>

#include <cmath>

namespace scenes::widgets {
namespace {

using namespace platform;

/// A view with a plain widget that reports all that GTK gives it, and hides on the escape key.
class ReportingView final : public NativeView {
public:
    ReportingView(std::string name, CGRect frame, UIColor color)
        : NativeView(frame), name_(std::move(name)), color_(color) {}

private:
    // The drawing area has to exist before the first `listen`, which attaches controllers to it,
    // and it is handed over as the content last, with its handlers in place.
    void init() override {
        NativeView::init();
        widget_ = gtk_drawing_area_new();
        gtk_widget_set_focusable(widget_, TRUE);
        // GTK keeps the address of `color_` and passes it to `paint` at each drawing, so the
        // colour must stay a member of this view and not become a local variable.
        gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(widget_), paint, &color_, nullptr);
        connections_.emplace_back(widget_, "resize", [this](int width, int height) {
            report("resized to " + NSStringFromCGPoint({CGFloat(width), CGFloat(height)}));
        });
        listen(GTK_EVENT_CONTROLLER(gtk_gesture_click_new()), "pressed", [this](int, double x, double y) {
            // A drawing area does not take the focus on a click by itself, and without the focus
            // no key would reach it.
            gtk_widget_grab_focus(widget_);
            report("clicked at " + NSStringFromCGPoint({std::round(x), std::round(y)}));
        });
        listen(gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_VERTICAL), "scroll",
               [this](double, double) { return report("scrolled"); });
        listen(gtk_event_controller_key_new(), "key-pressed", [this](guint key, guint, GdkModifierType) {
            // Runs for any key: escape hides the view, another key sets it to visible.
            setHidden(key == GDK_KEY_Escape);
            return report(std::string("key ") + gdk_keyval_name(key));
        });
        listen(gtk_event_controller_focus_new(), "leave", [this] { report("lost the focus"); });
        setContent(makeWidgetContent(widget_));
    }

    static void paint(GtkDrawingArea*, cairo_t* context, int, int, void* data) {
        const auto& color = *static_cast<UIColor*>(data);
        cairo_set_source_rgb(context, color.red, color.green, color.blue);
        cairo_paint(context);
    }

    // The widget takes ownership of the controller, while `connections_` holds the connection for
    // as long as this view lives.
    void listen(GtkEventController* controller, const char* signal, auto handler) {
        gtk_widget_add_controller(widget_, controller);
        connections_.emplace_back(controller, signal, handler);
    }

    // The result tells GTK that the event is dealt with. The scroll and key handlers return it,
    // which keeps those events from going on to other widgets; the other handlers ignore it.
    gboolean report(const std::string& event) const {
        print(name_ + " " + event);
        return GDK_EVENT_STOP;
    }

    std::string name_;
    UIColor color_;
    GtkWidget* widget_ = nullptr;
    std::vector<SignalConnection> connections_;
};

std::shared_ptr<UIView> makeCover() {
    auto view = make<UIView>(cover);
    view->setBackgroundColor(red);
    view->addGestureRecognizer(make<UITapGestureRecognizer>([](UITapGestureRecognizer&) { print("cover tapped"); }));
    return view;
}

std::shared_ptr<UIView> makeEntry() {
    GtkWidget* widget = gtk_entry_new();
    // Static, so that the connection outlasts this function. It is made on the first call only, so
    // it serves a single entry.
    static const SignalConnection changed(widget, "changed", [widget] {
        print(std::string("entry holds ") + gtk_editable_get_text(GTK_EDITABLE(widget)));
    });
    auto view = make<NativeView>(entry);
    view->setContent(makeWidgetContent(widget));
    return view;
}

} // namespace

void build(UIView& screen) {
    // Left to itself, GTK would give the pointer to the widget that was made first.
    const auto lowerView = make<ReportingView>("lower", lower, green);
    const auto upperView = make<ReportingView>("upper", upper, blue);
    lowerView->layer().setCornerRadius(40);
    lowerView->setClipsToBounds(true);
    // The order decides who is on top: `upper` overlaps `lower` from x 220 to 320 and y 240 to
    // 300, and the cover lies wholly inside `lower`.
    screen.addSubview(lowerView);
    screen.addSubview(upperView);
    screen.addSubview(makeCover());
    screen.addSubview(makeEntry());

    addButton(screen, button(Action::fadeLower), [lowerView] { lowerView->setAlpha(0.5); });
    addButton(screen, button(Action::growLower), [lowerView] {
        UIView::animate(
            {.duration = 0.3}, [&] { lowerView->setFrame(grownLower); }, [](bool) { print("grown"); });
    });
    addButton(screen, button(Action::copy), [] { UIPasteboard::general().setString("Grüße"); });
    addButton(screen, button(Action::removeUpper), [view = upperView.get()] { view->removeFromSuperview(); });
}

} // namespace scenes::widgets
