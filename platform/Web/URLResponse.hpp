#pragma once

#include "platform/Foundation/URL.hpp"

#include <utility>
#include <vector>

namespace platform {

/// Names and values in the order in which they came. A name may come more than once.
using HTTPHeaderFields = std::vector<std::pair<std::string, std::string>>;

/// What a server answered to a navigation, without the content.
struct PLATFORM_EXPORT URLResponse {
    struct HTTP {
        int statusCode = 0;
        /// The desktop's engine stores a response's cookies itself, and leaves "Set-Cookie" out.
        HTTPHeaderFields headerFields;
    };

    std::optional<URL> url;
    /// Nothing when the response did not come over HTTP or HTTPS.
    std::optional<HTTP> http;
    /// Whether it brings the main frame's document, rather than a subframe's.
    bool isForMainFrame = true;

    /// The URL fit for a log, as in the description.
    std::string urlDescription() const;

    /// Fit for a log: of the URL it holds neither the user, the query nor the fragment, and of the headers only names.
    std::string description() const;
};

} // namespace platform
