/*
 * Carries out desktop requests through GTK and GIO: frames go to the stage, links to the default
 * application for their scheme, and text to the default display's clipboard. `open` looks up the
 * handler itself, so it needs no earlier call to `hasHandlerFor`.
 */
#include "platform/Gtk/detail/GtkBackend.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Gtk/detail/AsyncCompletion.hpp"
#include "platform/Gtk/detail/StageWidget.hpp"

namespace platform {
namespace {

OwnedObject<GAppInfo> handlerFor(const std::string& scheme) {
    // GIO accepts no empty scheme, so that case gives null without asking.
    return OwnedObject<GAppInfo>(scheme.empty() ? nullptr : g_app_info_get_default_for_uri_scheme(scheme.c_str()));
}

} // namespace

void GtkBackend::requestFrame() {
    StageWidget::main().requestFrame();
}

bool GtkBackend::hasHandlerFor(const std::string& scheme) const {
    return handlerFor(scheme) != nullptr;
}

void GtkBackend::open(const URL& url, std::function<void(bool success)> completion) {
    // Shared, because `finish` is stored in a `std::function`, which needs a copyable closure.
    const std::shared_ptr<GAppInfo> handler = handlerFor(url.scheme());
    if (!handler) {
        // Queued, so that the completion does not run inside the caller's own call to `open`.
        DispatchQueue::main().async([completion = std::move(completion)] { completion(false); });
        return;
    }
    const auto finish = [handler, completion = std::move(completion)](GAsyncResult* result) {
        ErrorSlot error;
        const bool success = g_app_info_launch_uris_finish(handler.get(), result, error.out());
        if (error) {
            NSLog(std::string("Cannot open a link: ") + error->message);
        }
        completion(success);
    };
    std::string link = url.absoluteString();
    GList links{.data = link.data()};
    const OwnedObject<GdkAppLaunchContext> context(gdk_display_get_app_launch_context(gdk_display_get_default()));
    g_app_info_launch_uris_async(handler.get(), &links, G_APP_LAUNCH_CONTEXT(context.get()), nullptr,
                                 AsyncCompletion::callback, AsyncCompletion::data(finish));
}

void GtkBackend::setClipboardText(const std::string& text) {
    // Invalid bytes become U+FFFD. With a length given, so do nul characters, which would
    // otherwise end the text early at `c_str`.
    const std::string valid = takeString(g_utf8_make_valid(text.data(), std::ssize(text)));
    gdk_clipboard_set_text(gdk_display_get_clipboard(gdk_display_get_default()), valid.c_str());
}

} // namespace platform
