#include "sdk/internal/VSessionConfiguration.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Utilities/Configuration/VConfigurationAccess.hpp"

namespace vosket {
namespace {

constexpr const char* contentScheme = "https";

std::string textSetting(std::string_view key) {
    try {
        return VConfigurationAccess::value<std::string>(key);
    } catch (const VConfigurationAccess::Error&) {
        return {};
    }
}

/// It may end in a port.
std::string contentHost() {
    return textSetting("VOSKET_CONTENT_URL_HOST");
}

std::string contentPath() {
    return textSetting("VOSKET_CONTENT_URL_PATH");
}

/// Nothing when the setting holds more than a host and a port.
std::optional<URLComponents> contentAuthority() {
    const std::string host = contentHost();
    if (host.find_first_of("/?#@") != std::string::npos) {
        return std::nullopt;
    }
    const auto origin = URL::fromString(std::string(contentScheme) + "://" + host);
    if (!origin) {
        return std::nullopt;
    }
    return URLComponents{.scheme = contentScheme, .host = origin->host().value_or(""), .port = origin->port()};
}

} // namespace

VSessionConfiguration::VSessionConfiguration(std::string activationKey, std::string locale,
                                             std::shared_ptr<const VSDKTheme> theme, Dictionary extras,
                                             bool webInspectable)
    : apiKey_(std::move(activationKey)), locale_(std::move(locale)), theme_(std::move(theme)),
      extras_(std::move(extras)), inspectable_(webInspectable), contentOrigin_(originOfContent()) {}

VSessionConfiguration::~VSessionConfiguration() {
    logDeallocation(*this, DeallocationLine::plain);
}

std::optional<URL> VSessionConfiguration::sessionURL() const {
    auto components = contentAuthority();
    if (!components) {
        return std::nullopt;
    }
    components->path = contentPath();
    components->queryItems = contentQuery();
    return components->url();
}

std::optional<std::string> VSessionConfiguration::originOfContent() {
    const auto components = contentAuthority();
    const auto url = components ? components->url() : std::nullopt;
    return url ? url->origin() : std::nullopt;
}

std::vector<URLQueryItem> VSessionConfiguration::contentQuery() const {
    std::vector<URLQueryItem> items{{"api_key", apiKey_}, {"locale", locale_}};
    for (const auto& [name, value] : extras_) {
        if (const std::string* text = value.asString()) {
            items.push_back({name, *text});
        }
    }
    return items;
}

} // namespace vosket
