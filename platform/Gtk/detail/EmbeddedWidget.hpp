#pragma once

#include "platform/Runtime/detail/GLibOwners.hpp"
#include "platform/UI/NativeView.hpp"

#include <gtk/gtk.h>

#include <set>

namespace platform {

/// A GTK widget that a view shows. It is a child of the stage's widget for all its life, so that it keeps running
/// whether it is drawn or not.
class EmbeddedWidget final : public NativeContent, public std::enable_shared_from_this<EmbeddedWidget> {
public:
    EmbeddedWidget(GtkWidget* widget, GtkWidget* stage);
    EmbeddedWidget(const EmbeddedWidget&) = delete;
    EmbeddedWidget& operator=(const EmbeddedWidget&) = delete;
    ~EmbeddedWidget() override;

    /// What the view shows, if it is a `NativeView` with a GTK widget.
    static EmbeddedWidget* in(const UIView* view);

    /// Every one that exists, kept alive while the caller does what may run a host's signal handlers.
    static std::vector<std::shared_ptr<EmbeddedWidget>> all();

    /// Finds out where each one's view is, and takes the keyboard from those that cannot be seen.
    static void followViews();

    /// Gives the widget its view's final frame. Only while GTK allocates the stage.
    void allocate();

    /// With its top left corner at a point of the screen, which differs from its own while its view is animated.
    void draw(GtkSnapshot* snapshot, graphene_point_t origin) const;

    void setTakesPointer(bool takes);

private:
    static void followViewsIn(const UIView& view, bool isSuperviewVisible, std::set<EmbeddedWidget*>& visible);

    void setTakesKeyboard(bool takes);

    OwnedObject<GtkWidget> widget_;
    GtkWidget* stage_;
    /// On the screen. Nothing until its view has been in a window.
    std::optional<CGRect> frame_;
    std::optional<GtkAllocation> allocation_;
};

} // namespace platform
