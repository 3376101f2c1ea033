#pragma once

#include "platform/Foundation/URL.hpp"
#include "sdk/internal/Constants.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The URL schemes of the messaging apps.
struct MobileSDKConstants::Schemas {
    static constexpr std::string_view whatsapp = "whatsapp://";
    static constexpr std::string_view messenger = "fb-messenger://";
    static constexpr std::string_view facebook = "fb://";
    static constexpr std::string_view telegram = "tg://";
    static constexpr std::string_view snapchat = "snapchat://";
};

/// Each app's template with the text in it, not yet escaped.
struct MobileSDKConstants::ShareMessages {
    static std::string whatsapp(std::string_view text);
    static std::string messenger(std::string_view text);
    static std::string facebook(std::string_view text);
    static std::string telegram(std::string_view text);
    static std::string snapchat(std::string_view text);
};

/// The links that hand a text to each app. The text arrives whole and cannot add a parameter.
struct MobileSDKConstants::ShareUrls {
    static std::optional<URL> whatsapp(std::string_view text);
    static std::optional<URL> messenger(std::string_view text);
    static std::optional<URL> facebook(std::string_view text);
    static std::optional<URL> telegram(std::string_view text);
    static std::optional<URL> snapchat(std::string_view text);
};

} // namespace vosket
