/*
 * Passes cookies on to the current web engine and tells the one shared persistent store from the
 * others, which are built the same way.
 */
#include "platform/Web/WKWebsiteDataStore.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "platform/Web/WebEngine.hpp"

namespace platform {

void WKHTTPCookieStore::setCookie(const HTTPCookie& cookie) {
    WebEngine::current().setCookie(dataStore_, cookie);
}

const std::shared_ptr<WKWebsiteDataStore>& WKWebsiteDataStore::default_() {
    static Immortal<std::shared_ptr<WKWebsiteDataStore>> store(make<WKWebsiteDataStore>());
    return *store;
}

std::shared_ptr<WKWebsiteDataStore> WKWebsiteDataStore::nonPersistent() {
    return make<WKWebsiteDataStore>();
}

// Identity alone decides; if the default store does not exist yet, this call creates it.
bool WKWebsiteDataStore::isPersistent() const {
    return this == default_().get();
}

} // namespace platform
