/*
 * Reads the cookies that a response sets, with libsoup as the parser. The URL is parsed once and
 * serves as the origin of each cookie; what libsoup accepts is copied into plain values, so the
 * result outlives the libsoup objects, which are freed within the loop.
 */
#include "platform/Web/HTTPCookie.hpp"

#include "platform/Runtime/detail/GLibOwners.hpp"

#include <libsoup/soup.h>

namespace platform {
namespace {

HTTPCookie::SameSite sameSitePolicyOf(SoupCookie* cookie) {
    switch (soup_cookie_get_same_site_policy(cookie)) {
    case SOUP_SAME_SITE_POLICY_NONE:
        return HTTPCookie::SameSite::none;
    case SOUP_SAME_SITE_POLICY_STRICT:
        return HTTPCookie::SameSite::strict;
    // Lax also stands for a policy that the other cases do not name.
    default:
        return HTTPCookie::SameSite::lax;
    }
}

HTTPCookie converted(SoupCookie* cookie) {
    HTTPCookie result{.name = soup_cookie_get_name(cookie),
                      .value = soup_cookie_get_value(cookie),
                      .domain = soup_cookie_get_domain(cookie),
                      .path = soup_cookie_get_path(cookie),
                      .isSecure = soup_cookie_get_secure(cookie) != FALSE,
                      .isHTTPOnly = soup_cookie_get_http_only(cookie) != FALSE,
                      .sameSitePolicy = sameSitePolicyOf(cookie)};
    // Null for a session cookie. The date still belongs to the cookie, so it is read here and not
    // released.
    if (GDateTime* expires = soup_cookie_get_expires(cookie)) {
        result.expiresDate = std::chrono::sys_seconds(std::chrono::seconds(g_date_time_to_unix(expires)));
    }
    return result;
}

} // namespace

std::vector<HTTPCookie> HTTPCookie::cookies(const HTTPHeaderFields& responseHeaderFields, const URL& url) {
    const Owned<GUri, g_uri_unref> origin(g_uri_parse(url.absoluteString().c_str(), G_URI_FLAGS_ENCODED, nullptr));
    const char* host = origin ? g_uri_get_host(origin.get()) : nullptr;
    // Without a host there is nothing to hold a cookie's domain against, so no field is read.
    if (host == nullptr || *host == '\0') {
        return {};
    }
    std::vector<HTTPCookie> result;
    for (const auto& [name, value] : responseHeaderFields) {
        // Header names ignore case: "set-cookie" counts as well.
        if (g_ascii_strcasecmp(name.c_str(), "Set-Cookie") != 0) {
            continue;
        }
        if (const Owned<SoupCookie, soup_cookie_free> cookie{soup_cookie_parse(value.c_str(), origin.get())}) {
            result.push_back(converted(cookie.get()));
        }
    }
    return result;
}

} // namespace platform
