/*
 * Hands the handler to a GLib source, which frees it when the source is destroyed and no dispatch
 * is still using it.
 */
#include "platform/Gtk/detail/MainLoopSource.hpp"

#include "platform/Runtime/Diagnostics.hpp"

namespace platform {

MainLoopSource::MainLoopSource(GSource* source, std::function<void()> handler) : source_(source) {
    using Handler = std::function<void()>;
    const auto fire = [](void* data) -> gboolean {
        runGuarded(*static_cast<Handler*>(data));
        return G_SOURCE_CONTINUE;
    };
    const auto release = [](void* data) { delete static_cast<Handler*>(data); };
    g_source_set_callback(source, fire, new Handler(std::move(handler)), release);
    g_source_attach(source, nullptr);
}

void MainLoopSource::detach(GSource* source) {
    // Unreferencing alone would not do: the main context holds its own reference and would go on
    // firing.
    g_source_destroy(source);
    g_source_unref(source);
}

} // namespace platform
