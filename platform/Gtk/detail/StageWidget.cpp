/*
 * Drives the stage from GTK's frame clock. requestFrame installs a tick callback, whose
 * prepareFrame applies the size that allocate noted, updates the stage and queues the redraw in
 * which snapshot draws it. needsFrame_ and running animations decide whether the tick stays
 * installed.
 */
#include "platform/Gtk/detail/StageWidget.hpp"

#include "platform/Gtk/detail/EmbeddedWidget.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/UI/Stage.hpp"
#include "platform/UI/UIScreen.hpp"

#include <utility>

namespace platform {

StageWidget& StageWidget::main() {
    static Immortal<StageWidget> stage;
    return *stage;
}

StageWidget::StageWidget() {
    gtk_widget_set_overflow(widget(), GTK_OVERFLOW_HIDDEN);
    gtk_widget_set_parent(input_.widget(), widget());
}

void StageWidget::requestFrame() {
    needsFrame_ = true;
    // isTicking_ is true while the callback is installed, so several requests before a frame add
    // it once.
    if (std::exchange(isTicking_, true)) {
        return;
    }
    const auto tick = [](GtkWidget*, GdkFrameClock*, void* data) -> gboolean {
        auto& self = *static_cast<StageWidget*>(data);
        runGuarded([&] { self.prepareFrame(); });
        self.isTicking_ = self.needsFrame_ || UIView::isAnyAnimationRunning();
        return self.isTicking_ ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    };
    gtk_widget_add_tick_callback(widget(), tick, this, nullptr);
}

void StageWidget::prepareFrame() {
    // Cleared before the update, so that a request made during it survives and keeps the clock
    // ticking.
    needsFrame_ = false;
    gtk_widget_queue_draw(widget());
    if (const auto size = std::exchange(pendingSize_, std::nullopt)) {
        Stage::main().resize(*size);
    }
    Stage::main().update();
    if (!EmbeddedWidget::all().empty()) {
        EmbeddedWidget::followViews();
        // After an allocation GTK also asks again what lies under a pointer that has not moved.
        gtk_widget_queue_allocate(widget());
    }
}

CGSize StageWidget::naturalSize() const {
    return UIScreen::main().bounds().size;
}

void StageWidget::allocate(int width, int height) {
    // A resize runs the host's code, which may add or remove widgets; GTK allows neither in the midst of its layout.
    pendingSize_.reset();
    // A size that changes and returns to the screen's own before the next frame leaves nothing
    // pending.
    if (const CGSize size{CGFloat(width), CGFloat(height)}; size != UIScreen::main().bounds().size) {
        pendingSize_ = size;
        requestFrame();
    }
    // GTK warns about a child that is allocated without having been measured, so the results are
    // ignored.
    gtk_widget_measure(input_.widget(), GTK_ORIENTATION_HORIZONTAL, -1, nullptr, nullptr, nullptr, nullptr);
    gtk_widget_allocate(input_.widget(), width, height, -1, nullptr);
    for (const auto& embedded : EmbeddedWidget::all()) {
        embedded->allocate();
    }
}

void StageWidget::snapshot(GtkSnapshot* snapshot) {
    SnapshotCanvas canvas(snapshot, gtk_widget_get_scale_factor(widget()), caches_);
    Stage::main().draw(canvas);
}

} // namespace platform
