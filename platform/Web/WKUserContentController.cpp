/*
 * Keeps the lists of scripts and named handlers that web views share, and passes each message to
 * the handler of its name. Every change to a list ends in `updateWebViews`, which has each
 * registered view hand the lists to its page again. The views enter and remove themselves in
 * `webViews_`, as the pointers there own nothing.
 */
#include "platform/Web/WKUserContentController.hpp"

#include "platform/Web/WKWebView.hpp"

#include <algorithm>

namespace platform {

void WKUserContentController::addUserScript(WKUserScript script) {
    userScripts_.push_back(std::move(script));
    updateWebViews();
}

std::vector<std::string> WKUserContentController::scriptMessageHandlerNames() const {
    std::vector<std::string> names;
    std::ranges::transform(handlers_, std::back_inserter(names), &NamedHandler::name);
    return names;
}

void WKUserContentController::add(std::shared_ptr<WKScriptMessageHandler> handler, std::string name) {
    // Keeps names unique, which the lookups by name rely on. A replaced handler moves to the end:
    // with "a" and "b" present, adding "a" again gives "b", "a".
    std::erase_if(handlers_, [&](const NamedHandler& entry) { return entry.name == name; });
    handlers_.push_back({std::move(name), std::move(handler)});
    updateWebViews();
}

void WKUserContentController::removeScriptMessageHandler(std::string_view name) {
    std::erase_if(handlers_, [&](const NamedHandler& entry) { return entry.name == name; });
    updateWebViews();
}

void WKUserContentController::deliver(const WKScriptMessage& message) {
    // A message whose handler was removed after the page posted it finds no entry and is dropped.
    const auto entry = std::ranges::find(handlers_, message.name(), &NamedHandler::name);
    // A copy, because the handler may remove itself.
    if (const auto handler = entry != handlers_.end() ? entry->handler : nullptr) {
        handler->userContentControllerDidReceive(*this, message);
    }
}

void WKUserContentController::firstDocumentScriptDidRun(const WKUserScript& script) {
    // The script is found by comparing all its fields, since it comes back as a value. If it is
    // already gone, nothing changes and no view is updated.
    if (const auto ran = std::ranges::find(userScripts_, script); ran != userScripts_.end()) {
        userScripts_.erase(ran);
        updateWebViews();
    }
}

bool WKUserContentController::readsBody(const WKScriptMessage& message) const {
    const auto entry = std::ranges::find(handlers_, message.name(), &NamedHandler::name);
    // An unknown name gives false, so a long body that nobody will hear is not sent to a worker.
    return entry != handlers_.end() && entry->handler->readsBody(message);
}

void WKUserContentController::updateWebViews() {
    for (WKWebView* webView : webViews_) {
        webView->applyUserContent();
    }
}

} // namespace platform
