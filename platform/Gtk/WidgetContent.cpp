/*
 * Makes the widget a child of the main stage's widget at once, before a view shows it.
 */
#include "platform/Gtk/WidgetContent.hpp"

#include "platform/Gtk/detail/EmbeddedWidget.hpp"
#include "platform/Gtk/detail/StageWidget.hpp"

namespace platform {

std::shared_ptr<NativeContent> makeWidgetContent(GtkWidget* widget) {
    return std::make_shared<EmbeddedWidget>(widget, StageWidget::main().widget());
}

} // namespace platform
