/*
 * Keeps GTK widgets in step with the views that show them. The constructor puts a widget under the
 * stage and into a registry. `followViews` then records where each view is and who may have the
 * keyboard, `allocate` turns that frame into whole points, and `draw` places the widget relative
 * to that allocation. A widget whose view was never in a window has no frame, so it is neither
 * allocated nor drawn.
 */
#include "platform/Gtk/detail/EmbeddedWidget.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "platform/UI/Stage.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/UI/detail/ViewTree.hpp"

#include <cmath>

namespace platform {
namespace {

/// No renderer has larger surfaces.
constexpr CGFloat largestExtent = 16384;

std::vector<EmbeddedWidget*>& registry() {
    static Immortal<std::vector<EmbeddedWidget*>> widgets;
    return *widgets;
}

int wholePoints(CGFloat length) {
    // Clamped before rounding, so the result fits an `int`: 10.5 gives 11, and 20000 gives 16384.
    return static_cast<int>(std::lround(std::clamp(length, -largestExtent, largestExtent)));
}

/// GTK refuses a widget less than it needs; its view clips the rest.
int atLeastMinimum(int extent, GtkWidget* widget, GtkOrientation orientation, int otherExtent) {
    int minimum = 0;
    gtk_widget_measure(widget, orientation, otherExtent, &minimum, nullptr, nullptr, nullptr);
    return std::max(extent, minimum);
}

} // namespace

EmbeddedWidget::EmbeddedWidget(GtkWidget* widget, GtkWidget* stage) : widget_(retainObject(widget)), stage_(stage) {
    setTakesPointer(false);
    setTakesKeyboard(false);
    gtk_widget_insert_after(widget, stage, nullptr);
    registry().push_back(this);
}

EmbeddedWidget::~EmbeddedWidget() {
    // Leaves the registry first: giving up the focus can run signal handlers, and `all` would
    // throw in `shared_from_this` for an object that has lost its last owner.
    std::erase(registry(), this);
    setTakesKeyboard(false);
    gtk_widget_unparent(widget_.get());
}

EmbeddedWidget* EmbeddedWidget::in(const UIView* view) {
    const auto* native = dynamic_cast<const NativeView*>(view);
    return native != nullptr ? dynamic_cast<EmbeddedWidget*>(native->content().get()) : nullptr;
}

std::vector<std::shared_ptr<EmbeddedWidget>> EmbeddedWidget::all() {
    std::vector<std::shared_ptr<EmbeddedWidget>> widgets;
    for (EmbeddedWidget* embedded : registry()) {
        widgets.push_back(embedded->shared_from_this());
    }
    return widgets;
}

void EmbeddedWidget::followViews() {
    std::set<EmbeddedWidget*> visible;
    for (const auto& window : Stage::main().windows()) {
        followViewsIn(*window, true, visible);
    }
    // The keyboard is settled only after the walk, because moving the focus can run handlers that
    // change the views. A widget that no window shows is not in the set, so it loses the keyboard
    // too.
    for (const auto& embedded : all()) {
        embedded->setTakesKeyboard(visible.contains(embedded.get()));
    }
}

void EmbeddedWidget::followViewsIn(const UIView& view, bool isSuperviewVisible, std::set<EmbeddedWidget*>& visible) {
    // Each view's alpha is tested by itself, not multiplied by those of its superviews.
    const bool isVisible = isSuperviewVisible && !view.isHidden() && view.alpha() >= detail::leastAlphaForInput;
    if (EmbeddedWidget* embedded = in(&view)) {
        const CGRect inWindow = view.convertTo(view.bounds(), nullptr);
        // Recorded for hidden views as well. A view at (10, 20) in a window at (100, 50) gets the
        // origin (110, 70).
        embedded->frame_ = CGRect(inWindow.origin + view.window()->frame().origin, inWindow.size);
        if (isVisible && !inWindow.isEmpty()) {
            visible.insert(embedded);
        }
    }
    for (const auto& subview : view.subviews()) {
        followViewsIn(*subview, isVisible, visible);
    }
}

void EmbeddedWidget::allocate() {
    GtkWidget* widget = widget_.get();
    if (!frame_ || !gtk_widget_should_layout(widget)) {
        return;
    }
    const int width = atLeastMinimum(wholePoints(frame_->width()), widget, GTK_ORIENTATION_HORIZONTAL, -1);
    // Measured for the width just chosen: a view 50 wide around a widget that needs 80 asks for
    // the height at 80.
    const int height = atLeastMinimum(wholePoints(frame_->height()), widget, GTK_ORIENTATION_VERTICAL, width);
    allocation_ = GtkAllocation{wholePoints(frame_->minX()), wholePoints(frame_->minY()), width, height};
    gtk_widget_size_allocate(widget, &*allocation_, -1);
}

void EmbeddedWidget::draw(GtkSnapshot* snapshot, graphene_point_t origin) const {
    if (!allocation_) {
        return;
    }
    // GTK draws the child at its allocated position, so only the difference is applied: allocated
    // at x 100 and wanted at 130, it moves by 30.
    const graphene_point_t shift{origin.x - static_cast<float>(allocation_->x),
                                 origin.y - static_cast<float>(allocation_->y)};
    gtk_snapshot_save(snapshot);
    gtk_snapshot_translate(snapshot, &shift);
    gtk_widget_snapshot_child(stage_, widget_.get(), snapshot);
    gtk_snapshot_restore(snapshot);
}

void EmbeddedWidget::setTakesPointer(bool takes) {
    gtk_widget_set_can_target(widget_.get(), takes);
}

void EmbeddedWidget::setTakesKeyboard(bool takes) {
    GtkWidget* widget = widget_.get();
    gtk_widget_set_can_focus(widget, takes);
    GtkRoot* root = gtk_widget_get_root(widget);
    GtkWidget* focus = root != nullptr ? gtk_root_get_focus(root) : nullptr;
    // Clears the focus only if it is on this widget or inside it; another widget's focus stays.
    if (!takes && focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget))) {
        gtk_root_set_focus(root, nullptr);
    }
}

} // namespace platform
