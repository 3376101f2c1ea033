#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/Web/WKScriptMessageHandler.hpp"
#include "platform/Web/WKUserScript.hpp"

#include <vector>

namespace platform {

class WKWebView;

/// The scripts that web views put into their pages, and the handlers of the pages' messages. Documents that are
/// loaded after a change see it. Main thread only.
class PLATFORM_EXPORT WKUserContentController : public NSObject {
public:
    /// Those of one injection time run in this order. A script for the first document only is here until it has run.
    const std::vector<WKUserScript>& userScripts() const { return userScripts_; }
    void addUserScript(WKUserScript script);

    /// In the order in which they were added.
    std::vector<std::string> scriptMessageHandlerNames() const;

    /// Holds the handler strongly, in place of any other of that name.
    void add(std::shared_ptr<WKScriptMessageHandler> handler, std::string name);

    /// The handler hears nothing more, not even from a document that is already loaded.
    void removeScriptMessageHandler(std::string_view name);

private:
    friend class WKWebView;

    struct NamedHandler {
        std::string name;
        std::shared_ptr<WKScriptMessageHandler> handler;
    };

    void deliver(const WKScriptMessage& message);
    /// Drops a script that is for the first document only, once it has run there.
    void firstDocumentScriptDidRun(const WKUserScript& script);
    /// False when no handler hears the message.
    bool readsBody(const WKScriptMessage& message) const;
    void updateWebViews();

    std::vector<WKUserScript> userScripts_;
    std::vector<NamedHandler> handlers_;
    std::vector<WKWebView*> webViews_;
};

} // namespace platform
