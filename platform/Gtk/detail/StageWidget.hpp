#pragma once

#include "platform/Gtk/detail/InputSurface.hpp"
#include "platform/Gtk/detail/SnapshotCanvas.hpp"

namespace platform {

/// The one widget that draws all views, and the parent of the widgets that views embed. Its area is the screen.
class StageWidget final : public CustomWidget {
public:
    /// GTK must be initialised.
    static StageWidget& main();

    StageWidget();

    /// Runs the frame clock for one frame, and on for as long as something changes or moves.
    void requestFrame();

private:
    CGSize naturalSize() const override;
    void allocate(int width, int height) override;
    void snapshot(GtkSnapshot* snapshot) override;

    void prepareFrame();

    InputSurface input_;
    SnapshotCanvas::Caches caches_;
    /// The size that the next frame gives the screen.
    std::optional<CGSize> pendingSize_;
    bool needsFrame_ = false;
    bool isTicking_ = false;
};

} // namespace platform
