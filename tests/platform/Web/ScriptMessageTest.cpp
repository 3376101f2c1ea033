#include "platform/Web/WKWebView.hpp"
#include "tests/support/ScriptedWebEngine.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : WKScriptMessageHandler {
    void userContentControllerDidReceive(WKUserContentController&, const WKScriptMessage& message) override {
        received.push_back(message.name() + " " + message.body().value_or("malformed").description() + " from " +
                           message.frameInfo().securityOrigin);
        if (message.name() == "close") {
            view.reset();
        }
    }
    std::vector<std::string> received;
    std::shared_ptr<WKWebView> view;
};

TEST(WKScriptMessage, ABodyIsReadFromItsTextWhenAskedFor) {
    EXPECT_EQ(WKScriptMessage("a", std::string(R"({"cut":"abc\ud83d"})"), {}).body(),
              Value(Dictionary{{"cut", "abc\xEF\xBF\xBD"}}));
    EXPECT_EQ(WKScriptMessage("a", std::string("{"), {}).body(), std::nullopt);
}

TEST(WKWebView, MessagesThatCrossTogetherArriveInOrderThoughAHandlerDestroysTheView) {
    auto& engine = support::ScriptedWebEngine::install();
    const auto recorder = std::make_shared<Recorder>();
    recorder->view = make<WKWebView>();
    for (const char* name : {"first", "close", "last"}) {
        recorder->view->configuration().userContentController->add(recorder, name);
    }
    recorder->view->load({URL::fromString("https://shop.test:8443/page").value()});

    engine.page().post({{"first", 1}, {"unknown", 2}, {"close", 3}, {"last", 4}});
    EXPECT_THAT(recorder->received,
                ElementsAre("first 1 from https://shop.test:8443", "close 3 from https://shop.test:8443",
                            "last 4 from https://shop.test:8443"));
    EXPECT_THAT(engine.pages(), IsEmpty());
}

} // namespace
} // namespace platform
