#include "platform/Web/TrustedCertificates.hpp"
#include "platform/Web/WKWebView.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/URLs.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using support::url;

struct Handler : WKScriptMessageHandler {
    explicit Handler(std::function<void(WKUserContentController&)> action) : action(std::move(action)) {}
    void userContentControllerDidReceive(WKUserContentController& controller, const WKScriptMessage&) override {
        action(controller);
    }
    std::function<void(WKUserContentController&)> action;
};

TEST(URLResponse, DescriptionHoldsNoSecret) {
    const URLResponse response{url("https://user:secret@shop.test:8443/a@b/page?api_key=secret#secret"),
                               URLResponse::HTTP{404, {{"Set-Cookie", "id=secret"}, {"Server", "secret"}}}};
    EXPECT_EQ(response.description(),
              "{ URL: https://shop.test:8443/a@b/page, status code: 404, headers: [Set-Cookie, Server] }");
    EXPECT_EQ(URLResponse{url("data:text/plain,secret")}.description(), "{ URL: data: }");
}

TEST(HTTPCookie, TakesEachFieldThatTheOriginMaySet) {
    const auto cookies = HTTPCookie::cookies(
        {
            {"set-cookie", "a=1; SameSite=Lax"},
            {"Content-Type", "b=2"},
            {"Set-Cookie", "foreign=3; Domain=bank.test"},
            {"Set-Cookie", "c=4; Domain=shop.test; Path=/; Secure; HttpOnly; SameSite=Strict; "
                           "Expires=Fri, 31 Dec 9999 23:59:59 GMT"},
        },
        url("https://www.shop.test/cart/page"));

    ASSERT_EQ(cookies.size(), 2U);
    EXPECT_THAT(cookies[0], testing::FieldsAre("a", "1", "www.shop.test", "/cart", std::nullopt, false, false,
                                               HTTPCookie::SameSite::lax));
    EXPECT_THAT(cookies[1], testing::FieldsAre("c", "4", ".shop.test", "/",
                                               std::chrono::sys_seconds(std::chrono::seconds(253402300799)), true, true,
                                               HTTPCookie::SameSite::strict));
    for (const char* hostless : {"https:///page", "file:///page", "about:blank"}) {
        EXPECT_THAT(HTTPCookie::cookies({{"Set-Cookie", "a=1"}}, url(hostless)), IsEmpty()) << hostless;
    }
}

TEST(TrustedCertificates, RefusesWhatIsNoCertificate) {
    EXPECT_THROW(trustCertificate("hello", "localhost"), NSError);
    EXPECT_THAT(trustedCertificates(), IsEmpty());
}

TEST(WKWebView, WithoutAnEngineLoadsAndEvaluationsFailLater) {
    struct Delegate : WKNavigationDelegate {
        void webViewDidFailProvisionalNavigation(WKWebView&, const NSError&) override { ++failures; }
        int failures = 0;
    };
    const auto delegate = std::make_shared<Delegate>();
    const auto view = make<WKWebView>();
    view->setNavigationDelegate(delegate);
    view->load({url("https://shop.test/")});
    view->evaluateJavaScript("1", [&](const auto&, const auto& error) { delegate->failures += error ? 1 : 0; });
    make<WKWebView>()->load({url("https://gone.test/")});

    EXPECT_EQ(delegate->failures, 0);
    support::drainMainQueue();
    EXPECT_EQ(delegate->failures, 2);
}

TEST(WKWebView, ViewsThatShareAControllerFollowItsChanges) {
    auto& engine = support::ScriptedWebEngine::install();
    const WKWebViewConfiguration configuration;
    auto first = make<WKWebView>(CGRect{}, configuration);
    configuration.userContentController->addUserScript({"early"});
    const auto second = make<WKWebView>(CGRect{}, configuration);
    EXPECT_THAT(engine.page().userScripts, ElementsAre(WKUserScript{"early"}));

    first.reset();
    configuration.userContentController->addUserScript({"late"});
    EXPECT_THAT(engine.page().userScripts, ElementsAre(WKUserScript{"early"}, WKUserScript{"late"}));
}

TEST(WKWebView, AHandlerMayRemoveItselfAndDestroyTheView) {
    auto& engine = support::ScriptedWebEngine::install();
    auto view = make<WKWebView>();
    int messages = 0;
    const auto handlers = view->configuration().userContentController;
    handlers->add(std::make_shared<Handler>([&](WKUserContentController& controller) {
                      controller.removeScriptMessageHandler("once");
                      ++messages;
                  }),
                  "once");
    handlers->add(std::make_shared<Handler>([&](auto&) { view.reset(); }), "close");

    engine.page().post("once", 1);
    engine.page().post("once", 2);
    engine.page().post("unknown", 3);
    EXPECT_EQ(messages, 1);
    EXPECT_THAT(engine.page().handlerNames, ElementsAre("close"));

    engine.page().post("close", 4);
    EXPECT_THAT(engine.pages(), IsEmpty());
}

TEST(WKWebView, ANewWindowLoadsInTheViewThatTheDelegateAnswers) {
    struct Delegate : WKUIDelegate {
        std::shared_ptr<WKWebView> webViewCreateWebView(WKWebView& view, const URLRequest&) override {
            return strong(&view);
        }
    };
    auto& engine = support::ScriptedWebEngine::install();
    const auto view = make<WKWebView>();
    engine.page().requestWindow(url("https://refused.test/"));

    const auto delegate = std::make_shared<Delegate>();
    view->setUIDelegate(delegate);
    engine.page().requestWindow(url("https://opened.test/"));
    EXPECT_THAT(engine.page().loads, ElementsAre("https://opened.test/"));
}

} // namespace
} // namespace platform
