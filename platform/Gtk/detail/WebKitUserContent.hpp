#pragma once

#include "platform/Gtk/detail/SignalConnection.hpp"
#include "platform/Web/WKScriptMessageHandler.hpp"
#include "platform/Web/WKUserScript.hpp"

#include <webkit/webkit.h>

#include <functional>
#include <map>
#include <vector>

namespace platform {

/// All that is put into the documents of one web view, and the road on which the main frame's messages come back.
///
/// A handler that the engine registers in the page's world can be called by any frame, and does not learn by which.
/// So the engine's handler lives in a private world. The main frame gets a `window.webkit.messageHandlers` of our own,
/// which passes each message there in a DOM event; no foreign frame can send an event to the main frame. The relay
/// there adds the top document's origin, which no script of the page can change.
///
/// A script for the first document only runs in the private world too, where a flag of its window keeps a document
/// from running it twice. Its first run tells the host on a handler of that world, and the host takes it out of the
/// engine before it answers anything that the document asks later: so no later document gets it.
class WebKitUserContent {
public:
    /// Where the platform's own scripts run, out of the page's reach.
    static constexpr const char* privateWorld = "platform";

    /// The receiver gets what the main frame posted, in order, a few messages at a time. `didRunFirstDocumentScript`
    /// hears of each script for the first document only when it has run, and it runs in no document after that.
    WebKitUserContent(std::function<void(std::vector<WKScriptMessage>)> receiver,
                      std::function<void(const WKUserScript&)> didRunFirstDocumentScript);

    WebKitUserContentManager* manager() const { return manager_.get(); }

    void setScripts(const std::vector<WKUserScript>& scripts, const std::vector<std::string>& handlerNames);
    void setScrollEnabled(bool enabled);

private:
    /// One that has not run yet, by the number that its document tells.
    struct FirstDocumentScript {
        WKUserScript script;
        Owned<WebKitUserScript, webkit_user_script_unref> added;
    };

    /// In the page's world when `world` is null.
    Owned<WebKitUserScript, webkit_user_script_unref> add(const WKUserScript& script, const char* world = nullptr);
    void addForFirstDocument(const WKUserScript& script, int number);
    void firstDocumentScriptDidRun(int number);

    OwnedObject<WebKitUserContentManager> manager_;
    std::function<void(const WKUserScript&)> didRunFirstDocumentScript_;
    std::map<int, FirstDocumentScript> firstDocumentScripts_;
    int nextNumber_ = 0;
    SignalConnection messageReceived_;
    SignalConnection firstDocumentScriptRan_;
    bool isScrollEnabled_ = true;
};

} // namespace platform
