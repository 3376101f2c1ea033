#include "platform/Foundation/URLComponents.hpp"

#include "platform/Foundation/detail/URLSyntax.hpp"

#include <glib.h>

#include <algorithm>

namespace platform {
namespace {

URLQueryItem parseQueryItem(std::string_view item) {
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
        return {.name = percentDecoded(item)};
    }
    return {.name = percentDecoded(item.substr(0, equals)), .value = percentDecoded(item.substr(equals + 1))};
}

std::vector<URLQueryItem> parseQuery(std::string_view query) {
    std::vector<URLQueryItem> items;
    while (!query.empty()) {
        const std::string_view item = query.substr(0, query.find('&'));
        if (!item.empty()) {
            items.push_back(parseQueryItem(item));
        }
        query.remove_prefix(std::min(item.size() + 1, query.size()));
    }
    return items;
}

std::string queryText(const std::vector<URLQueryItem>& items) {
    std::string query;
    for (const URLQueryItem& item : items) {
        query.append(query.empty() ? "" : "&").append(percentEncoded(item.name));
        if (item.value) {
            query.append("=").append(percentEncoded(*item.value));
        }
    }
    return query;
}

/// Nothing when the name holds what would make it another part of the URL.
std::optional<std::string> hostText(const std::string& host) {
    if (host.find(':') != std::string::npos && g_hostname_is_ip_address(host.c_str())) {
        return '[' + host + ']';
    }
    return host.find_first_of(":/?#@[]\\% ") == std::string::npos ? std::optional(percentEncoded(host)) : std::nullopt;
}

} // namespace

std::optional<URLComponents> URLComponents::fromURL(const URL& url) {
    const auto parts = splitURL(url.absoluteString());
    if (!parts) {
        return std::nullopt;
    }
    return URLComponents{.scheme = parts->scheme,
                         .host = parts->host,
                         .port = parts->port,
                         .path = percentDecoded(parts->path),
                         .queryItems = parts->query ? std::optional(parseQuery(*parts->query)) : std::nullopt,
                         .fragment = parts->fragment ? std::optional(percentDecoded(*parts->fragment)) : std::nullopt};
}

std::optional<URL> URLComponents::url() const {
    if (scheme && scheme->empty()) {
        return std::nullopt;
    }
    std::string text = scheme ? *scheme + ':' : "";
    if (host) {
        const auto name = hostText(*host);
        if (!name || !(path.empty() || path.starts_with('/'))) {
            return std::nullopt;
        }
        text += "//" + *name + (port ? ':' + std::to_string(*port) : "");
    } else if (port || path.starts_with("//")) {
        return std::nullopt;
    }
    text += percentEncoded(path, pathDelimiters);
    if (queryItems) {
        text += '?' + queryText(*queryItems);
    }
    if (fragment) {
        text += '#' + percentEncoded(*fragment, queryDelimiters);
    }
    // Neither may a malformed scheme pass for a path, nor the start of a path for a scheme.
    auto url = URL::fromString(text);
    return url && url->scheme().size() == scheme.value_or("").size() ? std::move(url) : std::nullopt;
}

} // namespace platform
