/*
 * Holds the one engine that web views use, starting with a fallback whose pages have no content
 * and fail what they are asked to load or evaluate. Those failures go through the main queue, so
 * the caller's own call has returned before it hears of them.
 */
#include "platform/Web/WebEngine.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Runtime/Immortal.hpp"

namespace platform {
namespace {

constexpr const char* noEngine = "No web engine is installed";

class PageWithoutEngine final : public WebPage {
public:
    // The shared pointer owns only the slot with the client's address, not the client. The slot
    // goes with the page, so a weak pointer to it tells whether the page still lives.
    explicit PageWithoutEngine(Client& client) : client_(std::make_shared<Client*>(&client)) {}

    std::shared_ptr<NativeContent> content() override { return nullptr; }
    std::optional<URL> url() const override { return std::nullopt; }
    std::string securityOrigin() const override { return {}; }
    std::string initiatorOrigin() const override { return {}; }
    void apply(const Settings&) override {}
    void setUserContent(const std::vector<WKUserScript>&, const std::vector<std::string>&) override {}
    void stopLoading() override {}

    void load(const URLRequest&) override {
        // If the page is destroyed before this block runs, the lock fails and the client is not
        // called.
        DispatchQueue::main().async([whilePageLives = std::weak_ptr(client_)] {
            if (const auto client = whilePageLives.lock()) {
                (*client)->pageDidFailLoading(makeWKError(WKErrorCode::loadFailed, noEngine), false);
            }
        });
    }

    void evaluate(const std::string&, JavaScriptCompletion completion) override {
        if (completion) {
            // Captures nothing of the page, so the completion runs even after the page is gone.
            DispatchQueue::main().async([completion = std::move(completion)] {
                completion(std::nullopt, makeWKError(WKErrorCode::evaluationFailed, noEngine));
            });
        }
    }

private:
    std::shared_ptr<Client*> client_;
};

class MissingEngine final : public WebEngine {
public:
    std::unique_ptr<WebPage> makePage(const WKWebViewConfiguration&, WebPage::Client& client) override {
        return std::make_unique<PageWithoutEngine>(client);
    }

    void setCookie(WKWebsiteDataStore&, const HTTPCookie&) override {}
};

std::unique_ptr<WebEngine>& installedEngine() {
    static Immortal<std::unique_ptr<WebEngine>> engine(std::make_unique<MissingEngine>());
    return *engine;
}

} // namespace

WebEngine& WebEngine::current() {
    return *installedEngine();
}

void WebEngine::install(std::unique_ptr<WebEngine> engine) {
    // The engine held until now is destroyed here, so references from an earlier `current()`
    // dangle.
    installedEngine() = std::move(engine);
}

} // namespace platform
