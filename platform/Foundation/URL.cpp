#include "platform/Foundation/URL.hpp"

#include "platform/Foundation/detail/URLSyntax.hpp"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

URLParts partsOf(const URL& url) {
    return splitURL(url.absoluteString()).value_or(URLParts());
}

std::optional<int> defaultPort(std::string_view scheme) {
    if (scheme == "https" || scheme == "wss") {
        return 443;
    }
    if (scheme == "http" || scheme == "ws") {
        return 80;
    }
    return std::nullopt;
}

std::size_t endOfPath(const std::string& text) {
    return std::min(text.find_first_of("?#"), text.size());
}

} // namespace

std::optional<URL> URL::fromString(std::string_view text) {
    std::string copy(text);
    return splitURL(copy) ? std::optional(URL(std::move(copy))) : std::nullopt;
}

URL URL::fileURL(const std::filesystem::path& path) {
    std::error_code ignored;
    const auto absolute = path.is_absolute() ? path : "/" / std::filesystem::current_path(ignored) / path;
    return URL("file://" + percentEncoded(absolute.native(), pathDelimiters));
}

std::string URL::scheme() const {
    return partsOf(*this).scheme.value_or("");
}

std::optional<std::string> URL::host() const {
    auto host = partsOf(*this).host;
    return host == "" ? std::nullopt : std::move(host);
}

std::optional<int> URL::port() const {
    return partsOf(*this).port;
}

std::optional<std::string> URL::origin() const {
    const URLParts parts = partsOf(*this);
    if (!parts.host || parts.host->empty()) {
        return std::nullopt;
    }
    const std::string scheme = parts.scheme.value_or("");
    std::string host = *parts.host;
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool needsBrackets = host.find(':') != std::string::npos;
    std::string origin = scheme + "://" + (needsBrackets ? "[" + host + "]" : host);
    if (parts.port && parts.port != defaultPort(scheme)) {
        origin += ":" + std::to_string(*parts.port);
    }
    return origin;
}

std::string URL::path() const {
    return percentDecoded(partsOf(*this).path);
}

URL URL::appendingPathComponent(std::string_view component) const {
    component.remove_prefix(std::min(component.find_first_not_of('/'), component.size()));
    const std::string separator = partsOf(*this).path.ends_with('/') ? "" : "/";
    return URL(std::string(text_).insert(endOfPath(text_), separator + percentEncoded(component, pathDelimiters)));
}

URL URL::appendingPathExtension(std::string_view extension) const {
    // The extension goes on the last component, before any slashes that end the path.
    const std::string encodedPath = partsOf(*this).path;
    const std::size_t last = encodedPath.find_last_not_of('/');
    if (last == std::string::npos || extension.empty()) {
        return *this;
    }
    const std::size_t slashes = encodedPath.size() - last - 1;
    return URL(std::string(text_).insert(endOfPath(text_) - slashes, '.' + percentEncoded(extension)));
}

std::string addingPercentEncoding(std::string_view text, URLCharacters allowed) {
    return percentEncoded(text, allowed == URLCharacters::queryAllowed ? queryDelimiters : "");
}

} // namespace platform
