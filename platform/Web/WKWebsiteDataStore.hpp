#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/Web/HTTPCookie.hpp"

namespace platform {

class WKWebsiteDataStore;

/// The cookies of a data store, which it must not outlive. Main thread only.
class PLATFORM_EXPORT WKHTTPCookieStore {
public:
    explicit WKHTTPCookieStore(WKWebsiteDataStore& dataStore) : dataStore_(dataStore) {}

    /// It does not wait for the engine, which may refuse the cookie.
    void setCookie(const HTTPCookie& cookie);

private:
    WKWebsiteDataStore& dataStore_;
};

/// The cookies, storage and caches that web views share. Main thread only.
class PLATFORM_EXPORT WKWebsiteDataStore : public NSObject {
public:
    /// The host's own store, which is kept in its folders between runs.
    static const std::shared_ptr<WKWebsiteDataStore>& default_();

    /// A new, empty store that writes nothing to the disk.
    static std::shared_ptr<WKWebsiteDataStore> nonPersistent();

    bool isPersistent() const;
    WKHTTPCookieStore httpCookieStore() { return WKHTTPCookieStore(*this); }
};

} // namespace platform
