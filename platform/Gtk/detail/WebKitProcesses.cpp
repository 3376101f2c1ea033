#include "platform/Gtk/detail/WebKitProcesses.hpp"

#include "platform/Foundation/detail/ImagePath.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The engine loads every module of the folder into each web process.
fs::path partsFolder() {
    static const int anchor = 0;
    std::error_code error;
    return fs::canonical(pathOfImageHolding(&anchor).replace_filename("VosketPlatform.webprocess"), error);
}

OwnedObject<WebKitWebContext> makeContext() {
    OwnedObject<WebKitWebContext> context(WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, nullptr)));
    static const std::string folder = partsFolder().string();
    if (!folder.empty()) {
        // The sandbox shows a web process only what it is told to.
        webkit_web_context_add_path_to_sandbox(context.get(), folder.c_str(), TRUE);
        g_signal_connect(context.get(), "initialize-web-process-extensions",
                         G_CALLBACK(+[](WebKitWebContext* initialised, void* /*data*/) {
                             webkit_web_context_set_web_process_extensions_directory(initialised, folder.c_str());
                         }),
                         nullptr);
    }
    return context;
}

} // namespace

WebKitWebContext* webProcessContext() {
    static Immortal<OwnedObject<WebKitWebContext>> context(makeContext());
    return context->get();
}

} // namespace platform
