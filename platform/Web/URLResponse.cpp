/*
 * Turns a response into one line of text for a log, cutting the URL down to scheme, host, port and
 * path and listing header names without their values.
 */
#include "platform/Web/URLResponse.hpp"

namespace platform {
namespace {

std::string withoutSecrets(const URL& url) {
    const auto host = url.host();
    // Without a host the rest of the text may be the content itself, as in a `data:` URL, so only
    // the scheme is given.
    if (!host) {
        return url.scheme() + ":";
    }
    const std::string& text = url.absoluteString();
    std::string location = text.substr(0, text.find_first_of("?#"));
    const auto authority = location.find("//") + 2;
    if (const auto at = location.rfind('@', location.find('/', authority)); at != std::string::npos) {
        location.erase(authority, at + 1 - authority);
    }
    return location;
}

} // namespace

std::string URLResponse::urlDescription() const {
    return url ? withoutSecrets(*url) : "none";
}

std::string URLResponse::description() const {
    std::string text = "{ URL: " + urlDescription();
    if (http) {
        text += ", status code: " + std::to_string(http->statusCode) + ", headers: [";
        const char* separator = "";
        for (const auto& [name, value] : http->headerFields) {
            text += std::exchange(separator, ", ") + name;
        }
        text += "]";
    }
    return text + " }";
}

} // namespace platform
