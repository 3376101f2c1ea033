/*
 * Keeps one engine network session per website data store, so that callers who name the same store
 * get the same cookies and files. The session is made at the first request for a store and stays
 * attached to it; cookies and certificate exceptions are later passed into that session. A
 * persistent store whose folders fail gets a session in memory instead, so callers have a session
 * either way. Downloads are cancelled as soon as the engine announces them.
 */
#include "platform/Gtk/detail/WebKitSession.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Web/TrustedCertificates.hpp"

#include <unistd.h>

namespace platform {
namespace {

/// Null when the folders cannot be made or written.
WebKitNetworkSession* newPersistentSession() {
    const auto data = FileManager::applicationSupportDirectory() / "WebKit";
    const auto cache = FileManager::cachesDirectory() / "WebKit";
    try {
        // Both folders must exist before the write check below, because access() also fails for a
        // path that is missing.
        FileManager::createDirectory(data);
        FileManager::createDirectory(cache);
    } catch (const NSError& error) {
        NSLog("Web data will not be kept: " + error.localizedDescription());
        return nullptr;
    }
    // With such a folder the engine would drop all that a page puts into its storage, and not tell it.
    if (access(data.c_str(), W_OK) != 0) {
        NSLog("Web data will not be kept: " + data.string() + " cannot be written");
        return nullptr;
    }
    WebKitNetworkSession* session = webkit_network_session_new(data.c_str(), cache.c_str());
    // The data folder alone does not keep cookies: the cookie manager holds them in memory until
    // it is given a file.
    webkit_cookie_manager_set_persistent_storage(webkit_network_session_get_cookie_manager(session),
                                                 (data / "Cookies.sqlite").c_str(),
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    return session;
}

// Two cases end in the ephemeral session: a store that is not persistent, and a persistent one for
// which null came back.
OwnedObject<WebKitNetworkSession> makeSession(bool isPersistent) {
    WebKitNetworkSession* session = isPersistent ? newPersistentSession() : nullptr;
    return OwnedObject<WebKitNetworkSession>(session != nullptr ? session : webkit_network_session_new_ephemeral());
}

SoupSameSitePolicy soupPolicy(HTTPCookie::SameSite policy) {
    switch (policy) {
    case HTTPCookie::SameSite::none:
        return SOUP_SAME_SITE_POLICY_NONE;
    case HTTPCookie::SameSite::strict:
        return SOUP_SAME_SITE_POLICY_STRICT;
    default:
        return SOUP_SAME_SITE_POLICY_LAX;
    }
}

Owned<SoupCookie, soup_cookie_free> soupCookie(const HTTPCookie& cookie) {
    // As a maximum age, -1 gives the cookie no expiry date, so it lasts until the session ends,
    // unless a date is set below.
    constexpr int endsWithSession = -1;
    Owned<SoupCookie, soup_cookie_free> result(soup_cookie_new(
        cookie.name.c_str(), cookie.value.c_str(), cookie.domain.c_str(), cookie.path.c_str(), endsWithSession));
    soup_cookie_set_secure(result.get(), cookie.isSecure);
    soup_cookie_set_http_only(result.get(), cookie.isHTTPOnly);
    soup_cookie_set_same_site_policy(result.get(), soupPolicy(cookie.sameSitePolicy));
    if (cookie.expiresDate) {
        // The count is passed on as whole seconds since 1970 in UTC: 86400 becomes 2 January 1970,
        // 00:00.
        const Owned<GDateTime, g_date_time_unref> expires(
            g_date_time_new_from_unix_utc(cookie.expiresDate->time_since_epoch().count()));
        soup_cookie_set_expires(result.get(), expires.get());
    }
    return result;
}

} // namespace

// Left to itself, the engine would let any page put files into the user's downloads folder.
WebKitSession::WebKitSession(bool isPersistent)
    : session_(makeSession(isPersistent)),
      downloadStarted_(session_.get(), "download-started",
                       [](WebKitDownload* download) { webkit_download_cancel(download); }) {}

std::shared_ptr<WebKitSession> WebKitSession::of(WKWebsiteDataStore& store) {
    // Only the address of this variable matters: being static, it is the same at every call and
    // shared with no other key.
    static constexpr char key = 0;
    if (const auto* existing = store.associatedObject<std::shared_ptr<WebKitSession>>(&key)) {
        return *existing;
    }
    auto session = std::make_shared<WebKitSession>(store.isPersistent());
    store.setAssociatedObject(&key, session);
    return session;
}

void WebKitSession::setCookie(const HTTPCookie& cookie) {
    // The call returns before the cookie is stored, and with no callback given, the outcome is not
    // reported.
    webkit_cookie_manager_add_cookie(webkit_network_session_get_cookie_manager(session_.get()),
                                     soupCookie(cookie).get(), nullptr, nullptr, nullptr);
}

void WebKitSession::adoptTrustedCertificates() {
    for (const auto& [host, pem] : trustedCertificates()) {
        // The exchange records the new text and yields the old one, so a certificate is handed
        // over only when it differs. For one host, texts A, A, B in three calls lead to a handover
        // at the first and third.
        if (std::exchange(adoptedCertificates_[host], pem) != pem) {
            const OwnedObject<GTlsCertificate> certificate(g_tls_certificate_new_from_pem(pem.c_str(), -1, nullptr));
            webkit_network_session_allow_tls_certificate_for_host(session_.get(), certificate.get(), host.c_str());
        }
    }
}

} // namespace platform
