#pragma once

#include "platform/Web/URLResponse.hpp"

#include <chrono>

namespace platform {

struct PLATFORM_EXPORT HTTPCookie {
    enum class SameSite { none, lax, strict };

    std::string name;
    std::string value;
    /// With a leading full stop when the cookie also goes to subdomains.
    std::string domain;
    std::string path = "/";
    /// Nothing for a cookie that ends with the session.
    std::optional<std::chrono::sys_seconds> expiresDate;
    bool isSecure = false;
    bool isHTTPOnly = false;
    SameSite sameSitePolicy = SameSite::lax;

    /// One cookie for each "Set-Cookie" field, except those that are malformed or name a domain foreign to the URL.
    static std::vector<HTTPCookie> cookies(const HTTPHeaderFields& responseHeaderFields, const URL& url);
};

} // namespace platform
