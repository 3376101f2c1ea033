#pragma once

#include "platform/Gtk/detail/SignalConnection.hpp"
#include "platform/Web/WKWebsiteDataStore.hpp"

#include <webkit/webkit.h>

namespace platform {

/// The engine's side of one website data store: its network process, cookies and files.
class WebKitSession {
public:
    /// When the host's folders cannot be made or written, that is logged and the session keeps nothing.
    explicit WebKitSession(bool isPersistent);

    /// Made on first use, and kept with the store.
    static std::shared_ptr<WebKitSession> of(WKWebsiteDataStore& store);

    WebKitNetworkSession* networkSession() const { return session_.get(); }

    void setCookie(const HTTPCookie& cookie);

    /// Hands over the certificates that the host has named since the last call.
    void adoptTrustedCertificates();

private:
    OwnedObject<WebKitNetworkSession> session_;
    std::map<std::string, std::string> adoptedCertificates_;
    SignalConnection downloadStarted_;
};

} // namespace platform
