#pragma once

#include "platform/UI/Geometry.hpp"

namespace platform {

struct WKPreferences {
    enum class InactiveSchedulingPolicy { suspend, throttle, none };

    CGFloat minimumFontSize = 0;
    bool javaScriptEnabled = true;
    bool javaScriptCanOpenWindowsAutomatically = false;
    bool shouldPrintBackgrounds = false;
    bool isSiteSpecificQuirksModeEnabled = true;
    bool isElementFullscreenEnabled = false;
    bool isTextInteractionEnabled = true;

    // The engine has nothing like these; they are only kept.
    bool isFraudulentWebsiteWarningEnabled = true;
    InactiveSchedulingPolicy inactiveSchedulingPolicy = InactiveSchedulingPolicy::throttle;
};

struct WKWebpagePreferences {
    enum class ContentMode { recommended, mobile, desktop };

    /// Without it the page's own scripts do not run; user scripts and evaluated scripts still do.
    bool allowsContentJavaScript = true;

    /// The engine has one mode; this is only kept.
    ContentMode preferredContentMode = ContentMode::recommended;
};

} // namespace platform
