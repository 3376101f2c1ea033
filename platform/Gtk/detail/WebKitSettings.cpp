/*
 * Translates a web view configuration into a new engine settings object. Options that have a
 * setter are set directly; the others are switched by finding their identifiers in the engine's
 * feature list. The result is a snapshot with no link back to the configuration, so later changes
 * there do not reach it.
 */
#include "platform/Gtk/detail/WebKitSettings.hpp"

#include <algorithm>

namespace platform {
namespace {

/// Features have no functions of their own, and one that this version of the engine lacks is passed over.
void setFeatures(WebKitSettings* settings, const std::map<std::string_view, bool>& enabledByIdentifier) {
    // The list is owned here and released on return; the features taken from it below are
    // borrowed.
    const Owned<WebKitFeatureList, webkit_feature_list_unref> features(webkit_settings_get_all_features());
    for (gsize index = 0; index < webkit_feature_list_get_length(features.get()); ++index) {
        WebKitFeature* feature = webkit_feature_list_get(features.get(), index);
        // A feature that the map does not name keeps the state it has in the new settings.
        if (const auto entry = enabledByIdentifier.find(webkit_feature_get_identifier(feature));
            entry != enabledByIdentifier.end()) {
            webkit_settings_set_feature_enabled(settings, feature, entry->second);
        }
    }
}

} // namespace

OwnedObject<WebKitSettings> makeWebKitSettings(const WKWebViewConfiguration& configuration) {
    OwnedObject<WebKitSettings> owner(webkit_settings_new());
    WebKitSettings* settings = owner.get();
    const WKPreferences& preferences = configuration.preferences;

    // Converting a negative double to an unsigned integer is undefined, so the value is raised to
    // zero first; the cast then drops the fraction. -3.0 gives 0, and 11.9 gives 11.
    webkit_settings_set_minimum_font_size(settings, static_cast<guint32>(std::max(0.0, preferences.minimumFontSize)));
    webkit_settings_set_enable_javascript(settings, preferences.javaScriptEnabled);
    webkit_settings_set_javascript_can_open_windows_automatically(settings,
                                                                  preferences.javaScriptCanOpenWindowsAutomatically);
    webkit_settings_set_print_backgrounds(settings, preferences.shouldPrintBackgrounds);
    webkit_settings_set_enable_site_specific_quirks(settings, preferences.isSiteSpecificQuirksModeEnabled);
    webkit_settings_set_enable_fullscreen(settings, preferences.isElementFullscreenEnabled);
    // Narrower than the JavaScript switch above: when off, script elements and attributes are
    // stripped as the document is parsed, while scripts that the host injects can still run if
    // JavaScript is enabled.
    webkit_settings_set_enable_javascript_markup(settings,
                                                 configuration.defaultWebpagePreferences.allowsContentJavaScript);
    webkit_settings_set_media_playback_allows_inline(settings, configuration.allowsInlineMediaPlayback);
    setFeatures(settings,
                {
                    {"TextInteraction", preferences.isTextInteractionEnabled},
                    // The main frame's watch hears through it which navigations its own document starts.
                    {"NavigationAPI", true},
                    {"SuppressesIncrementalRendering", configuration.suppressesIncrementalRendering},
                    {"AllowsPictureInPictureMediaPlayback", configuration.allowsPictureInPictureMediaPlayback},
                });
    return owner;
}

} // namespace platform
