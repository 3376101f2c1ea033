#pragma once

#include "platform/Web/WKPreferences.hpp"
#include "platform/Web/WKUserContentController.hpp"
#include "platform/Web/WKWebsiteDataStore.hpp"

namespace platform {

/// What a web view is built from. Copies share the data store and the user content controller; neither may be null.
struct WKWebViewConfiguration {
    std::shared_ptr<WKWebsiteDataStore> websiteDataStore = WKWebsiteDataStore::default_();
    std::shared_ptr<WKUserContentController> userContentController = make<WKUserContentController>();
    WKPreferences preferences;
    WKWebpagePreferences defaultWebpagePreferences;
    bool allowsInlineMediaPlayback = false;
    bool allowsPictureInPictureMediaPlayback = true;
    bool suppressesIncrementalRendering = false;

    // The engine has nothing like these; they are only kept.
    bool allowsAirPlayForMediaPlayback = true;
    bool ignoresViewportScaleLimits = false;
};

} // namespace platform
