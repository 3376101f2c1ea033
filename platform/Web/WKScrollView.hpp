#pragma once

#include "platform/UI/UIColor.hpp"
#include "platform/UI/UIGestureRecognizer.hpp"

#include <optional>
#include <vector>

namespace platform {

/// How a web view scrolls and zooms its page as a whole. The engine does both itself, so this is a record and not a
/// view; the web view hands it to the engine at each load.
struct WKScrollView {
    enum class ContentInsetAdjustmentBehavior { automatic, never };

    /// The page's own overflow elements scroll either way.
    bool isScrollEnabled = true;
    /// The user can zoom only while the two differ.
    CGFloat minimumZoomScale = 1;
    CGFloat maximumZoomScale = 5;

    // The engine has nothing like these; they are only kept.
    ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::automatic;
    bool showsHorizontalScrollIndicator = true;
    bool showsVerticalScrollIndicator = true;
    bool isPagingEnabled = false;
    bool bounces = true;
    bool bouncesZoom = true;
    std::optional<UIColor> backgroundColor;
    std::weak_ptr<NSObject> delegate;
    /// At first, one for a single tap and one for a double tap.
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers;
};

} // namespace platform
