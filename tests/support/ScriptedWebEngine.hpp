#pragma once

#include "platform/Web/WebEngine.hpp"

namespace support {

/// A page that runs nothing. It records what its web view asks, and the test plays the page's part.
class ScriptedPage final : public platform::WebPage {
public:
    ScriptedPage(Client& client, std::vector<ScriptedPage*>& livingPages);
    ~ScriptedPage() override;

    // What the web view asked for

    Settings settings;
    std::vector<platform::WKUserScript> userScripts;
    std::vector<std::string> handlerNames;
    /// The URL of each load.
    std::vector<std::string> loads;
    int stops = 0;
    /// The text of each evaluation.
    std::vector<std::string> scripts;

    // What the page does. Each reaches the web view before it returns.

    /// Of the crossings posted, those whose receipt the web view holds.
    int crossingsHeld() const { return *crossingsHeld_; }

    /// Where the posts come from: the origin of the last load, until the test sets another.
    std::string documentOrigin = "null";
    /// The origin of the document that left for the one committed last, when that one's address has no origin.
    std::string initiatingOrigin;

    void post(std::string handlerName, platform::Value body);
    /// Posts them as the engine hands over what crosses together.
    void post(const std::vector<std::pair<std::string, platform::Value>>& messages);
    /// Posts them together, each body as the JSON text in which the engine hands it over.
    void postJSON(const std::vector<std::pair<std::string, std::string>>& messages);
    /// Posts `{name, payload}` to the SDK's handler of events.
    void postEvent(std::string name, platform::Dictionary payload = {});
    /// Tells that a script for the first document only has run.
    void runFirstDocumentScript(const platform::WKUserScript& script);

    /// Answers the oldest evaluation that waits for an answer, as if all that was posted before had come first. The
    /// test fails when none waits.
    void answer(const std::optional<platform::Value>& result, const std::optional<platform::NSError>& error = {});

    /// Nothing when the decision was put off.
    std::optional<platform::WKNavigationResponsePolicy> respond(const platform::URLResponse& response);
    void requestWindow(const platform::URL& url);
    /// Nothing when the decision was put off.
    std::optional<platform::WKNavigationActionPolicy> navigate(const platform::WKNavigationAction& action);
    /// Shows the document at that address, of the origin that its address gives, or else of none.
    void commit(const platform::URL& url);
    /// Shows a document of that origin, as `self.origin` writes it, at that address.
    void commit(const platform::URL& url, std::string origin);
    void finishLoading();
    void failLoading(bool wasCommitted);

private:
    void cross(std::vector<platform::WKScriptMessage> messages);

    std::shared_ptr<platform::NativeContent> content() override { return nullptr; }
    std::optional<platform::URL> url() const override { return committedURL_; }
    std::string securityOrigin() const override { return documentOrigin; }
    std::string initiatorOrigin() const override { return initiatingOrigin; }
    void apply(const Settings& newSettings) override { settings = newSettings; }
    void setUserContent(const std::vector<platform::WKUserScript>& newScripts,
                        const std::vector<std::string>& newNames) override;
    void load(const platform::URLRequest& request) override;
    void stopLoading() override { ++stops; }
    void evaluate(const std::string& script, platform::JavaScriptCompletion completion) override;

    Client& client_;
    std::vector<ScriptedPage*>& livingPages_;
    std::vector<platform::JavaScriptCompletion> waiting_;
    std::optional<platform::URL> committedURL_;
    std::shared_ptr<int> crossingsHeld_ = std::make_shared<int>(0);
};

/// The web engine of the headless tests.
class ScriptedWebEngine final : public platform::WebEngine {
public:
    /// Makes a new one the process's engine.
    static ScriptedWebEngine& install();

    /// The pages of the web views that exist now, oldest first.
    const std::vector<ScriptedPage*>& pages() const { return pages_; }

    /// The oldest of those. Throws when there is none.
    ScriptedPage& page() const { return *pages_.at(0); }

    /// All that were set, in any store.
    std::vector<platform::HTTPCookie> cookies;

private:
    std::unique_ptr<platform::WebPage> makePage(const platform::WKWebViewConfiguration& configuration,
                                                platform::WebPage::Client& client) override;
    void setCookie(platform::WKWebsiteDataStore& store, const platform::HTTPCookie& cookie) override;

    std::vector<ScriptedPage*> pages_;
};

} // namespace support
