/*
 * Builds the web view for the SDK's content page. `VWebView::make` hands the message handler down
 * through the configuration to the user content controller, so the scripts and the handler are in
 * place before the view exists. The finished view then has its scrolling and zooming locked and
 * its background cleared.
 */
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"

#include "platform/UI/UITapGestureRecognizer.hpp"
#include "sdk/internal/Extensions/WebKit/ExtensionsWKUserContentController.hpp"

namespace vosket {
namespace {

using JavaScripts = MobileSDKConstants::JavaScripts;
using MessageHandler = std::shared_ptr<WKScriptMessageHandler>;

// Scripts are registered in the order listed, with `main` last.
std::shared_ptr<WKUserContentController> createUserContentController(const MessageHandler& handler) {
    using enum JavaScripts::UserScripts;
    auto controller = make<WKUserContentController>();
    for (const auto script : {nexus, events, logging, main}) {
        v_register(*controller, script);
    }
    // One handler serves all the names, so it has to tell messages apart by their name. WebKit
    // refuses a second handler under a name already taken, so the names must differ.
    for (const char* name : JavaScripts::HandlerAction::all) {
        controller->add(handler, name);
    }
    return controller;
}

WKPreferences createWebViewPreferences() {
    return {.minimumFontSize = 0,
            .javaScriptEnabled = true,
            .javaScriptCanOpenWindowsAutomatically = false,
            .shouldPrintBackgrounds = false,
            .isSiteSpecificQuirksModeEnabled = true,
            .isElementFullscreenEnabled = false,
            .isTextInteractionEnabled = true,
            .isFraudulentWebsiteWarningEnabled = true,
            .inactiveSchedulingPolicy = WKPreferences::InactiveSchedulingPolicy::suspend};
}

WKWebpagePreferences createWebpagePreferences() {
    return {.allowsContentJavaScript = true, .preferredContentMode = WKWebpagePreferences::ContentMode::mobile};
}

// The default data store is the persistent one, so the page's cookies and storage outlive the
// view. Incremental rendering is suppressed, which keeps a half-loaded page from being shown.
WKWebViewConfiguration createWebViewConfiguration(const MessageHandler& handler) {
    return {.websiteDataStore = WKWebsiteDataStore::default_(),
            .userContentController = createUserContentController(handler),
            .preferences = createWebViewPreferences(),
            .defaultWebpagePreferences = createWebpagePreferences(),
            .allowsInlineMediaPlayback = true,
            .allowsPictureInPictureMediaPlayback = false,
            .suppressesIncrementalRendering = true,
            .allowsAirPlayForMediaPlayback = true,
            .ignoresViewportScaleLimits = false};
}

void holdStill(WKScrollView& scrollView) {
    scrollView.contentInsetAdjustmentBehavior = WKScrollView::ContentInsetAdjustmentBehavior::never;
    scrollView.showsHorizontalScrollIndicator = false;
    scrollView.showsVerticalScrollIndicator = false;
    scrollView.isPagingEnabled = false;
    scrollView.isScrollEnabled = false;
    scrollView.backgroundColor = UIColor::clear();
    scrollView.bouncesZoom = false;
    scrollView.bounces = false;
    // Equal limits of 1 leave a pinch no range to zoom in.
    scrollView.minimumZoomScale = 1;
    scrollView.maximumZoomScale = 1;
    // A double tap would zoom the page, so recognizers that need exactly two taps are switched
    // off, while those for single taps stay on. Only the recognizers attached at this moment are
    // covered.
    for (const auto& recognizer : scrollView.gestureRecognizers) {
        const auto tap = std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer);
        if (tap && tap->numberOfTapsRequired() == 2) {
            tap->setEnabled(false);
        }
    }
}

// A free function, because inside `VWebView` the name `make` finds the static member, which hides
// the template called here. The view starts with an empty frame and without autoresizing
// constraints, so whoever adds it must give it its size by layout.
std::shared_ptr<VWebView> createWebView(const MessageHandler& handler) {
    auto webView = make<VWebView>(CGRect{}, createWebViewConfiguration(handler));
    holdStill(webView->scrollView());
    webView->scrollView().delegate = webView;
    webView->setTranslatesAutoresizingMaskIntoConstraints(false);
    webView->setAllowsBackForwardNavigationGestures(false);
    webView->setUserInteractionEnabled(true);
    webView->setAllowsLinkPreview(false);
    webView->setBackgroundColor(UIColor::clear());
    webView->setOpaque(false);
    return webView;
}

} // namespace

std::shared_ptr<VWebView> VWebView::make(const MessageHandler& messageHandler) {
    auto webView = createWebView(messageHandler);
    webView->setAccessibilityIdentifier("VWebView");
    return webView;
}

} // namespace vosket
