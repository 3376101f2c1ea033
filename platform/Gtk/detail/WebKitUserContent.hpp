#pragma once

#include "platform/Gtk/detail/SignalConnection.hpp"
#include "platform/Web/WKScriptMessageHandler.hpp"
#include "platform/Web/WKUserScript.hpp"

#include <webkit/webkit.h>

#include <vector>

namespace platform {

/// All that is put into the documents of one web view, and the road on which the main frame's messages come back.
///
/// A handler that the engine registers in the page's world can be called by any frame, and does not learn by which.
/// So the engine's handler lives in a private world. The main frame gets a `window.webkit.messageHandlers` of our own,
/// which passes each message there in a DOM event; no foreign frame can send an event to the main frame. The relay
/// there adds the top document's origin, which no script of the page can change.
class WebKitUserContent {
public:
    /// Where the platform's own scripts run, out of the page's reach.
    static constexpr const char* privateWorld = "platform";

    /// The receiver gets what the main frame posted, in order, a few messages at a time.
    explicit WebKitUserContent(std::function<void(std::vector<WKScriptMessage>)> receiver);

    WebKitUserContentManager* manager() const { return manager_.get(); }

    void setScripts(const std::vector<WKUserScript>& scripts, const std::vector<std::string>& handlerNames);
    void setScrollEnabled(bool enabled);

private:
    /// In the page's world when `world` is null.
    void add(const WKUserScript& script, const char* world = nullptr);

    OwnedObject<WebKitUserContentManager> manager_;
    SignalConnection messageReceived_;
    bool isScrollEnabled_ = true;
};

} // namespace platform
