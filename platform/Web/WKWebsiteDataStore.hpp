#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/Web/HTTPCookie.hpp"

#include <functional>

namespace platform {

class WKWebsiteDataStore;

/// The cookies of a data store, which it must not outlive. Main thread only.
class PLATFORM_EXPORT WKHTTPCookieStore {
public:
    explicit WKHTTPCookieStore(WKWebsiteDataStore& dataStore) : dataStore_(dataStore) {}

    /// The completion runs later, whether or not the cookie was accepted.
    void setCookie(const HTTPCookie& cookie, std::function<void()> completionHandler = {});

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
