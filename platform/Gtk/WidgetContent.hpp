#pragma once

#include "platform/UI/NativeView.hpp"

using GtkWidget = struct _GtkWidget; // NOLINT(bugprone-reserved-identifier)

namespace platform {

/// Wraps a GTK widget for `NativeView::setContent`. The widget must have no parent; the content takes a reference of
/// its own, or the floating one, and gives it up when it is destroyed. One view at a time may show it.
///
/// The widget is sized, clipped and faded with the view, and keeps running while the view is not on the screen.
/// Main thread only, once `UIApplicationMain` has called the host's delegate.
PLATFORM_EXPORT std::shared_ptr<NativeContent> makeWidgetContent(GtkWidget* widget);

} // namespace platform
