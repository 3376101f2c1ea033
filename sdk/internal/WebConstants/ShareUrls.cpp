#include "sdk/internal/WebConstants/ShareUrls.hpp"

#include "sdk/internal/Extensions/Foundation/URL.hpp"

namespace vosket {
namespace {

using ShareMessages = MobileSDKConstants::ShareMessages;
using ShareUrls = MobileSDKConstants::ShareUrls;

std::string message(std::string_view scheme, std::string_view pathAndKey, std::string_view text) {
    return std::string(scheme).append(pathAndKey).append(text);
}

/// No template holds "&" or "+", so every one of them belongs to the text.
std::optional<URL> escapedURL(std::string_view message) {
    std::string target;
    for (const char character : addingPercentEncoding(message, URLCharacters::queryAllowed)) {
        if (character == '&') {
            target += "%26";
        } else if (character == '+') {
            target += "%2B";
        } else {
            target += character;
        }
    }
    return urlWithTarget(target);
}

} // namespace

std::string ShareMessages::whatsapp(std::string_view text) {
    return message(Schemas::whatsapp, "send?text=", text);
}

std::string ShareMessages::messenger(std::string_view text) {
    return message(Schemas::messenger, "share?text=", text);
}

std::string ShareMessages::facebook(std::string_view text) {
    return message(Schemas::facebook, "share/?text=", text);
}

std::string ShareMessages::telegram(std::string_view text) {
    return message(Schemas::telegram, "msg?text=", text);
}

std::string ShareMessages::snapchat(std::string_view text) {
    return message(Schemas::snapchat, "send?text=", text);
}

std::optional<URL> ShareUrls::whatsapp(std::string_view text) {
    return escapedURL(ShareMessages::whatsapp(text));
}

std::optional<URL> ShareUrls::messenger(std::string_view text) {
    return escapedURL(ShareMessages::messenger(text));
}

std::optional<URL> ShareUrls::facebook(std::string_view text) {
    return escapedURL(ShareMessages::facebook(text));
}

std::optional<URL> ShareUrls::telegram(std::string_view text) {
    return escapedURL(ShareMessages::telegram(text));
}

std::optional<URL> ShareUrls::snapchat(std::string_view text) {
    return escapedURL(ShareMessages::snapchat(text));
}

} // namespace vosket
