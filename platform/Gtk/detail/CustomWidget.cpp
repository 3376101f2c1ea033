/*
 * Registers one GObject type whose class functions pass GTK's calls to the virtuals of a C++
 * object. Each instance holds a bare pointer to that object, set right after creation and cleared
 * by the destructor, so a widget that GTK still references afterwards behaves as an empty one.
 */
#include "platform/Gtk/detail/CustomWidget.hpp"

#include "platform/Runtime/Diagnostics.hpp"

namespace platform {

/// The GObject, which passes GTK's calls on for as long as its owner lives.
struct CustomWidget::Instance {
    // Must stay the first member: `of` casts a `GtkWidget*` straight to `Instance*`.
    GtkWidget base;
    CustomWidget* owner;

    static Instance& of(GtkWidget* widget) { return *reinterpret_cast<Instance*>(widget); }

    // Skips the work when the owner is gone, so a caller that returns something sets its fallback
    // first.
    static void withOwner(GtkWidget* widget, FunctionRef<void(CustomWidget&)> work) {
        if (CustomWidget* owner = of(widget).owner) {
            runGuarded([&] { work(*owner); });
        }
    }

    static void measure(GtkWidget* widget, GtkOrientation orientation, int /*forSize*/, int* minimum, int* natural,
                        int* /*minimumBaseline*/, int* /*naturalBaseline*/) {
        CGSize size;
        // The fraction is cut off, not rounded: a natural width of 10.9 is reported as 10.
        withOwner(widget, [&](CustomWidget& owner) { size = owner.naturalSize(); });
        *minimum = 0;
        *natural = static_cast<int>(orientation == GTK_ORIENTATION_HORIZONTAL ? size.width : size.height);
    }

    static void allocate(GtkWidget* widget, int width, int height, int /*baseline*/) {
        withOwner(widget, [&](CustomWidget& owner) { owner.allocate(width, height); });
    }

    static void snapshot(GtkWidget* widget, GtkSnapshot* snapshot) {
        withOwner(widget, [&](CustomWidget& owner) { owner.snapshot(snapshot); });
    }

    static gboolean contains(GtkWidget* widget, double x, double y) {
        bool contains = false;
        withOwner(widget, [&](CustomWidget& owner) { contains = owner.contains({x, y}); });
        return contains;
    }

    static void initializeClass(void* typeClass, void* /*data*/) {
        auto& widgetClass = *static_cast<GtkWidgetClass*>(typeClass);
        widgetClass.measure = measure;
        widgetClass.size_allocate = allocate;
        widgetClass.snapshot = snapshot;
        widgetClass.contains = contains;
    }

    static GType type() {
        // Registered once, on first use, since GObject refuses a second type of the same name.
        static const GType type =
            g_type_register_static_simple(GTK_TYPE_WIDGET, "PlatformCustomWidget", sizeof(GtkWidgetClass),
                                          initializeClass, sizeof(Instance), nullptr, GTypeFlags{});
        return type;
    }
};

CustomWidget::CustomWidget() : widget_(retainObject(GTK_WIDGET(g_object_new(Instance::type(), nullptr)))) {
    Instance::of(widget()).owner = this;
}

CustomWidget::~CustomWidget() {
    // `widget_` is released only after this body, so the instance still exists here.
    Instance::of(widget()).owner = nullptr;
}

} // namespace platform
