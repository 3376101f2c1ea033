#pragma once

#include "platform/Foundation/URL.hpp"

#include <vector>

namespace platform {

struct URLQueryItem {
    std::string name;
    /// Nothing for an item without "=".
    std::optional<std::string> value;

    bool operator==(const URLQueryItem&) const = default;
};

/// The parts of a URL, without their escapes.
struct PLATFORM_EXPORT URLComponents {
    std::optional<std::string> scheme;
    std::optional<std::string> host;
    std::optional<int> port;
    std::string path;
    std::optional<std::vector<URLQueryItem>> queryItems;
    std::optional<std::string> fragment;

    static std::optional<URLComponents> fromURL(const URL& url);

    /// Query names and values are escaped so that none can add an item. Nothing when the parts make no URL, as with a
    /// host and a path that does not begin with "/".
    std::optional<URL> url() const;
};

} // namespace platform
