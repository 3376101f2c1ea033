#pragma once

#include "platform/Gtk/detail/SignalConnection.hpp"
#include "platform/Web/CrossingReceipt.hpp"
#include "platform/Web/WKScriptMessageHandler.hpp"
#include "platform/Web/WKUserScript.hpp"

#include <webkit/webkit.h>

#include <cstdint>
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
///
/// The relay sends a crossing only when the host has let go of the receipts of all but one of those before, so what a
/// page posts faster than the host takes it waits in the page. The host can put a mark into the relay's line, behind
/// what the page posted before; it crosses in its place.
class WebKitUserContent {
public:
    /// What crossed together: the messages, in order, and the marks between them.
    struct Crossing {
        /// One more than there are marks: the messages before the first mark, between two marks, after the last.
        std::vector<std::vector<WKScriptMessage>> parts;
        std::vector<std::uint64_t> marks;
        CrossingReceipt receipt;
    };

    /// Where the platform's own scripts run, out of the page's reach.
    static constexpr const char* privateWorld = "platform";

    /// The receiver gets what the main frame posted, in order, a few messages at a time. `didRunFirstDocumentScript`
    /// hears of each script for the first document only when it has run, and it runs in no document after that.
    WebKitUserContent(std::function<void(Crossing)> receiver,
                      std::function<void(const WKUserScript&)> didRunFirstDocumentScript);

    /// A script for the private world that puts the mark into the relay's line, where messages wait. It gives true
    /// when it has; anything else means that all that the page posted before has crossed already.
    static std::string markingScript(std::uint64_t mark);

    WebKitUserContentManager* manager() const { return manager_.get(); }

    void setScripts(const std::vector<WKUserScript>& scripts, const std::vector<std::string>& handlerNames);
    /// For a new document: the pieces of a message of the old one will not be followed by its end.
    void forgetPieces();
    void setScrollEnabled(bool enabled);

private:
    /// One that has not run yet, by the number that its document tells.
    struct FirstDocumentScript {
        WKUserScript script;
        Owned<WebKitUserScript, webkit_user_script_unref> added;
    };

    Crossing decoded(std::string_view text, CrossingReceipt receipt);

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
    /// The body of a long message so far, until its end comes.
    std::string pieces_;
    bool isScrollEnabled_ = true;
};

} // namespace platform
