#include "platform/Gtk/UIApplicationMain.hpp"

#include "platform/Foundation/NSBundle.hpp"
#include "platform/Gtk/detail/GtkBackend.hpp"
#include "platform/Gtk/detail/HostWindow.hpp"
#include "platform/Gtk/detail/WebKitEngine.hpp"

#include <cstdlib>
#include <span>

namespace platform {
namespace {

std::string displayName() {
    for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
        if (const std::string* name = NSBundle::main().objectForInfoDictionaryKey(key).asString()) {
            return *name;
        }
    }
    return program_invocation_short_name;
}

/// Without an identifier that the session bus accepts, every instance runs by itself.
OwnedObject<GtkApplication> makeApplication() {
    const std::string identifier = NSBundle::main().bundleIdentifier().value_or("");
    const char* name = g_application_id_is_valid(identifier.c_str()) ? identifier.c_str() : nullptr;
    // GApplication's own way to open things would read each link as a file's name, and change some.
    return OwnedObject<GtkApplication>(gtk_application_new(name, G_APPLICATION_HANDLES_COMMAND_LINE));
}

/// The arguments that are absolute URLs. The others are the host's own business.
std::vector<URL> linksOn(GApplicationCommandLine* commandLine) {
    int count = 0;
    const Owned<char*, g_strfreev> arguments(g_application_command_line_get_arguments(commandLine, &count));
    std::vector<URL> links;
    for (const char* argument : std::span(arguments.get(), count).subspan(std::min(count, 1))) {
        if (auto url = URL::fromString(argument); url && !url->scheme().empty()) {
            links.push_back(std::move(*url));
        }
    }
    return links;
}

} // namespace

int UIApplicationMain(int argc, char** argv, HostDelegates delegates) {
    if (g_get_prgname() == nullptr) {
        g_set_prgname(program_invocation_short_name);
    }
    if (!gtk_init_check()) {
        NSLog("Cannot open a display. Start the program in a desktop session, or under xvfb-run.");
        return EXIT_FAILURE;
    }
    if (delegates.scene && NSBundle::main().objectForInfoDictionaryKey("UIApplicationSceneManifest").isNull()) {
        NSLog("A host with a scene delegate needs UIApplicationSceneManifest in the Info.plist beside its executable.");
    }
    Backend::install(std::make_unique<GtkBackend>());
    WebEngine::install(std::make_unique<WebKitEngine>());

    const OwnedObject<GtkApplication> application = makeApplication();
    const std::string title = displayName();
    std::optional<HostWindow> window;
    // Only the first instance gets this signal: for its own command line, and for that of every later one.
    const SignalConnection started(application.get(), "command-line", [&](GApplicationCommandLine* commandLine) {
        if (!window) {
            window.emplace(application.get(), title, std::move(delegates));
        }
        if (window->show(linksOn(commandLine))) {
            return EXIT_SUCCESS;
        }
        g_application_command_line_printerr(commandLine, "%s is closing. Try again in a moment.\n", title.c_str());
        return EXIT_FAILURE;
    });
    const SignalConnection ended(application.get(), "shutdown", [&] { window.reset(); });
    return g_application_run(G_APPLICATION(application.get()), argc, argv);
}

} // namespace platform
