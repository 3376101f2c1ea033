// The least that shows the page and talks to it: the limit against which the SDK is measured. Usage: bare URL
// The window's size and the engine's settings are those that the SDK ends up with.

#include "bench/probe/Probe.hpp"

#include <webkit/webkit.h>

#include <string_view>

namespace {

// The caller owns the session returned. Data, cache and cookies go to folders called "bare" under
// the user's own, so they outlast the process and a later run finds what an earlier one stored.
WebKitNetworkSession* newSession() {
    g_autofree char* data = g_build_filename(g_get_user_data_dir(), "bare", nullptr);
    g_autofree char* cache = g_build_filename(g_get_user_cache_dir(), "bare", nullptr);
    g_autofree char* cookies = g_build_filename(data, "Cookies.sqlite", nullptr);
    WebKitNetworkSession* session = webkit_network_session_new(data, cache);
    webkit_cookie_manager_set_persistent_storage(webkit_network_session_get_cookie_manager(session), cookies,
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    g_autoptr(GTlsCertificate) certificate =
        g_tls_certificate_new_from_pem(bench::Probe::certificate().c_str(), -1, nullptr);
    // The exception holds for this certificate on this host alone; other hosts still go through
    // the usual check.
    webkit_network_session_allow_tls_certificate_for_host(session, certificate, "localhost");
    return session;
}

WebKitSettings* newSettings() {
    WebKitSettings* settings = webkit_settings_new_with_settings("enable-developer-extras", TRUE, //
                                                                 "enable-fullscreen", FALSE,      //
                                                                 "print-backgrounds", FALSE, nullptr);
    g_autoptr(WebKitFeatureList) features = webkit_settings_get_all_features();
    // Features are found by comparing identifiers, so one that the engine does not list is passed
    // over without an error.
    for (gsize index = 0; index < webkit_feature_list_get_length(features); ++index) {
        WebKitFeature* feature = webkit_feature_list_get(features, index);
        const std::string_view name = webkit_feature_get_identifier(feature);
        if (name == "SuppressesIncrementalRendering") {
            webkit_settings_set_feature_enabled(settings, feature, TRUE);
        } else if (name == "AllowsPictureInPictureMediaPlayback") {
            webkit_settings_set_feature_enabled(settings, feature, FALSE);
        }
    }
    return settings;
}

// Answers a floating reference, which the window takes over in `main`. The view holds its own
// references to session and settings, so the automatic pointers release just the creator's.
WebKitWebView* newWebView() {
    g_autoptr(WebKitNetworkSession) session = newSession();
    g_autoptr(WebKitSettings) settings = newSettings();
    auto* view =
        WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, "settings", settings, nullptr));
    // Alpha is zero too, so what lies behind the view shows wherever the page paints nothing.
    const GdkRGBA clear{};
    webkit_web_view_set_background_color(view, &clear);
    return view;
}

void receive(WebKitUserContentManager*, JSCValue* message, bench::Probe* probe) {
    g_autoptr(JSCValue) value = jsc_value_object_get_property(message, "name");
    g_autofree char* name = jsc_value_to_string(value);
    if (g_str_equal(name, "offeringClicked")) {
        probe->offeringWasClicked();
    } else if (g_str_equal(name, "vosketInitiated")) {
        probe->pageDidStart();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return EXIT_FAILURE;
    }
    gtk_init();
    WebKitWebView* view = newWebView();
    bench::Probe probe([view](const std::string& script) {
        // The null world is the page's own, where a script can call the page's functions. The call
        // returns before the script has run, and its result is dropped.
        webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    });
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
    // Connecting comes before registering, and both before loading, so that the page's first
    // message finds a listener.
    g_signal_connect(content, "script-message-received::handler_events", G_CALLBACK(receive), &probe);
    webkit_user_content_manager_register_script_message_handler(content, "handler_events", nullptr);
    webkit_web_view_load_uri(view, argv[1]);

    auto* window = GTK_WINDOW(gtk_window_new());
    gtk_window_set_default_size(window, 390, 844);
    gtk_window_set_child(window, GTK_WIDGET(view));
    gtk_window_present(window);
    // Closing the window takes it off the list of toplevels, which ends the loop. `probe` lives on
    // this stack frame, so its callbacks must run from within here.
    while (g_list_model_get_n_items(gtk_window_get_toplevels()) > 0) {
        g_main_context_iteration(nullptr, TRUE);
    }
}
