/*
 * Records what the web view asks of a page and lets a test play the page's side by calling client_
 * directly. Evaluations with a completion queue in waiting_ until answer() takes them, oldest
 * first. Pages enter and leave the engine's list by themselves, so the engine must outlive them.
 */
#include "tests/support/ScriptedWebEngine.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"

#include <gtest/gtest.h>

namespace support {

using namespace platform;

ScriptedPage::ScriptedPage(Client& client, std::vector<ScriptedPage*>& livingPages)
    : client_(client), livingPages_(livingPages) {
    livingPages_.push_back(this);
}

ScriptedPage::~ScriptedPage() {
    std::erase(livingPages_, this);
    for (const auto& completion : waiting_) {
        // Each block holds its own copy of a completion and runs from the main queue, so it needs
        // nothing of the page, which is gone by then.
        DispatchQueue::main().async(
            [completion] { completion(std::nullopt, makeWKError(WKErrorCode::evaluationFailed, "The page is gone")); });
    }
}

void ScriptedPage::post(std::string handlerName, Value body) {
    std::vector<WKScriptMessage> messages;
    messages.emplace_back(std::move(handlerName), std::move(body),
                          WKFrameInfo{.isMainFrame = true, .securityOrigin = documentOrigin});
    cross(std::move(messages));
}

void ScriptedPage::post(const std::vector<std::pair<std::string, Value>>& messages) {
    std::vector<WKScriptMessage> together;
    together.reserve(messages.size());
    for (const auto& [name, body] : messages) {
        together.emplace_back(name, body, WKFrameInfo{.isMainFrame = true, .securityOrigin = documentOrigin});
    }
    cross(std::move(together));
}

void ScriptedPage::postJSON(const std::vector<std::pair<std::string, std::string>>& messages) {
    std::vector<WKScriptMessage> together;
    together.reserve(messages.size());
    for (const auto& [name, body] : messages) {
        together.emplace_back(name, body, WKFrameInfo{.isMainFrame = true, .securityOrigin = documentOrigin});
    }
    cross(std::move(together));
}

void ScriptedPage::cross(std::vector<WKScriptMessage> messages) {
    // Counted before the client is called, because the receipt may be let go during that call. The
    // receipt shares the counter instead of pointing at the page, so it can outlive the page.
    ++*crossingsHeld_;
    client_.pageDidPost(std::move(messages), CrossingReceipt([held = crossingsHeld_] { --*held; }));
}

void ScriptedPage::postEvent(std::string name, Dictionary payload) {
    post("handler_events", Dictionary{{"name", std::move(name)}, {"payload", std::move(payload)}});
}

void ScriptedPage::answer(const std::optional<Value>& result, const std::optional<NSError>& error) {
    ASSERT_FALSE(waiting_.empty()) << "No evaluation waits for an answer";
    // Taken off the queue before it runs, so that a completion may evaluate or answer again
    // without disturbing waiting_.
    const auto completion = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    completion(result, error);
}

std::optional<WKNavigationResponsePolicy> ScriptedPage::respond(const URLResponse& response) {
    // Shared with the handler, since the client may keep that and decide after this method has
    // returned. The caller then gets nothing, and the late decision lands in the shared value
    // unseen.
    const auto decision = std::make_shared<std::optional<WKNavigationResponsePolicy>>();
    client_.pageDidReceive(response, [decision](WKNavigationResponsePolicy policy) { *decision = policy; });
    return *decision;
}

void ScriptedPage::requestWindow(const URL& url) {
    client_.pageDidRequestWindow({url});
}

std::optional<WKNavigationActionPolicy> ScriptedPage::navigate(const WKNavigationAction& action) {
    const auto decision = std::make_shared<std::optional<WKNavigationActionPolicy>>();
    client_.pageWillNavigate(action, [decision](WKNavigationActionPolicy policy) { *decision = policy; });
    return *decision;
}

void ScriptedPage::commit(const URL& url) {
    commit(url, url.origin().value_or("null"));
}

void ScriptedPage::commit(const URL& url, std::string origin) {
    // Address and origin change before the client is told, so that it reads the new ones if it
    // asks during the call.
    committedURL_ = url;
    documentOrigin = std::move(origin);
    client_.pageDidCommitLoading();
}

void ScriptedPage::finishLoading() {
    client_.pageDidFinishLoading();
}

void ScriptedPage::failLoading(bool wasCommitted) {
    client_.pageDidFailLoading(makeWKError(WKErrorCode::loadFailed, "Connection lost"), wasCommitted);
}

void ScriptedPage::load(const URLRequest& request) {
    loads.push_back(request.url.absoluteString());
    // Only the origin changes here. committedURL_ keeps its value until the test calls commit().
    documentOrigin = request.url.origin().value_or("null");
}

void ScriptedPage::runFirstDocumentScript(const WKUserScript& script) {
    client_.pageDidRunFirstDocumentScript(script);
}

void ScriptedPage::setUserContent(const std::vector<WKUserScript>& newScripts,
                                  const std::vector<std::string>& newNames) {
    userScripts = newScripts;
    handlerNames = newNames;
}

void ScriptedPage::evaluate(const std::string& script, JavaScriptCompletion completion) {
    scripts.push_back(script);
    // A script without a completion is recorded but takes no place in the queue. If the second of
    // three evaluations has none, two answers go to the first and the third.
    if (completion) {
        waiting_.push_back(std::move(completion));
    }
}

ScriptedWebEngine& ScriptedWebEngine::install() {
    auto engine = std::make_unique<ScriptedWebEngine>();
    // Taken before the move, which empties the pointer but leaves the object where it is.
    ScriptedWebEngine& installed = *engine;
    WebEngine::install(std::move(engine));
    return installed;
}

std::unique_ptr<WebPage> ScriptedWebEngine::makePage(const WKWebViewConfiguration&, WebPage::Client& client) {
    return std::make_unique<ScriptedPage>(client, pages_);
}

void ScriptedWebEngine::setCookie(WKWebsiteDataStore&, const HTTPCookie& cookie) {
    cookies.push_back(cookie);
}

} // namespace support
