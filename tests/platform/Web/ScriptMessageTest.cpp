#include "platform/Web/WKWebView.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

struct Recorder : WKScriptMessageHandler {
    void userContentControllerDidReceive(WKUserContentController&, const WKScriptMessage& message) override {
        const std::string body = message.body().value_or("malformed").description();
        received.push_back(message.name() + " " + (body.size() > 12 ? body.substr(0, 12) + "…" : body) + " from " +
                           message.frameInfo().securityOrigin);
        if (message.name() == "close") {
            view.reset();
        }
    }
    std::vector<std::string> received;
    std::shared_ptr<WKWebView> view;
};

/// Hands each message to a function.
struct Recording : WKScriptMessageHandler {
    explicit Recording(std::function<void(const WKScriptMessage&)> receive) : receive(std::move(receive)) {}
    void userContentControllerDidReceive(WKUserContentController&, const WKScriptMessage& message) override {
        receive(message);
    }
    std::function<void(const WKScriptMessage&)> receive;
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

/// A web view whose handlers record every message of these names.
std::shared_ptr<Recorder> recordingView(std::initializer_list<const char*> names) {
    const auto recorder = std::make_shared<Recorder>();
    recorder->view = make<WKWebView>();
    for (const char* name : names) {
        recorder->view->configuration().userContentController->add(recorder, name);
    }
    recorder->view->load({URL::fromString("https://shop.test/page").value()});
    return recorder;
}

/// A body that is read ahead: a text of that letter, with a lone surrogate at its end.
std::string longBody(char letter) {
    return '"' + std::string(ScriptMessageIntake::longBody, letter) + R"(\ud83d")";
}

TEST(WKWebView, ALongBodyHoldsBackWhatThePagePostedAfterItButNothingBefore) {
    auto& engine = support::ScriptedWebEngine::install();
    const auto recorder = recordingView({"small", "long"});

    engine.page().postJSON({{"small", "1"}});
    engine.page().postJSON({{"small", "2"}, {"long", longBody('a')}, {"small", "3"}});
    engine.page().postJSON({{"small", "4"}});
    engine.page().postJSON({{"long", longBody('b')}});
    engine.page().postJSON({{"small", "{"}});
    const std::vector<std::string> inOrder{"small 1 from https://shop.test",
                                           "small 2 from https://shop.test",
                                           "long aaaaaaaaaaaa… from https://shop.test",
                                           "small 3 from https://shop.test",
                                           "small 4 from https://shop.test",
                                           "long bbbbbbbbbbbb… from https://shop.test",
                                           "small malformed from https://shop.test"};
    // The first message had nothing before it. What follows may already have come too, when a worker was done with a
    // long body before the page's next message, but never anything behind a body that is still being read.
    const std::vector<std::string> early = recorder->received;
    ASSERT_THAT(early, Not(IsEmpty()));
    ASSERT_LE(early.size(), inOrder.size());
    EXPECT_THAT(early, ElementsAreArray(inOrder.begin(), inOrder.begin() + std::ssize(early)));

    ASSERT_TRUE(support::waitUntil([&] { return recorder->received.size() == inOrder.size(); }));
    EXPECT_THAT(recorder->received, ElementsAreArray(inOrder));
}

TEST(WKWebView, AnAnswerComesBehindWhatThePagePostedBeforeItAndEachCrossingIsLetGoWhenHeard) {
    auto& engine = support::ScriptedWebEngine::install();
    const auto recorder = recordingView({"small", "long"});
    const auto answered = [&](const std::optional<Value>& result, const std::optional<NSError>&) {
        recorder->received.push_back("answer " + result.value_or("none").description());
    };
    recorder->view->evaluateJavaScript("first", answered);
    recorder->view->evaluateJavaScript("second", answered);

    engine.page().postJSON({{"long", longBody('a')}});
    engine.page().postJSON({{"small", "1"}});
    engine.page().answer(Value(1));
    engine.page().postJSON({{"small", "2"}});
    engine.page().answer(Value(2));
    const std::vector<std::string> inOrder{"long aaaaaaaaaaaa… from https://shop.test",
                                           "small 1 from https://shop.test", "answer 1",
                                           "small 2 from https://shop.test", "answer 2"};
    // Nothing comes while the long body is read; a worker that was done with it before the page's next message lets
    // what came by then go at once, in order, and only the crossings heard are let go.
    const std::vector<std::string> early = recorder->received;
    ASSERT_LE(early.size(), inOrder.size());
    EXPECT_THAT(early, ElementsAreArray(inOrder.begin(), inOrder.begin() + std::ssize(early)));
    const auto crossingsHeard =
        std::ranges::count_if(early, [](const std::string& line) { return line.find(" from ") != std::string::npos; });
    EXPECT_EQ(engine.page().crossingsHeld(), 3 - crossingsHeard);

    ASSERT_TRUE(support::waitUntil([&] { return recorder->received.size() == inOrder.size(); }));
    EXPECT_THAT(recorder->received, ElementsAreArray(inOrder));
    EXPECT_EQ(engine.page().crossingsHeld(), 0);
}

/// Hears every message, and reads no body.
struct Deaf : WKScriptMessageHandler {
    void userContentControllerDidReceive(WKUserContentController&, const WKScriptMessage& message) override {
        received.push_back(message.name());
    }
    bool readsBody(const WKScriptMessage& /*message*/) const override { return false; }
    std::vector<std::string> received;
};

TEST(WKWebView, ABodyThatWillNotBeReadIsNotReadAhead) {
    auto& engine = support::ScriptedWebEngine::install();
    const auto deaf = std::make_shared<Deaf>();
    const auto view = make<WKWebView>();
    view->configuration().userContentController->add(deaf, "unread");

    engine.page().postJSON({{"unread", longBody('f')}, {"unknown", longBody('g')}, {"unread", "1"}});
    EXPECT_THAT(deaf->received, ElementsAre("unread", "unread"));
    EXPECT_EQ(engine.page().crossingsHeld(), 0);
}

TEST(WKWebView, ALongBodyIsReadWhole) {
    auto& engine = support::ScriptedWebEngine::install();
    std::optional<Value> body;
    const auto view = make<WKWebView>();
    view->configuration().userContentController->add(
        std::make_shared<Recording>([&](const WKScriptMessage& message) { body = message.body(); }), "long");

    engine.page().postJSON({{"long", longBody('c')}});
    ASSERT_TRUE(support::waitUntil([&] { return body.has_value(); }));
    EXPECT_EQ(body, Value(std::string(ScriptMessageIntake::longBody, 'c') + "\xEF\xBF\xBD"));
}

TEST(WKWebView, AViewThatGoesWhileALongBodyIsReadDropsWhatWaits) {
    auto& engine = support::ScriptedWebEngine::install();
    const auto gone = recordingView({"small", "long"});
    const auto staying = recordingView({"long"});

    engine.pages().at(0)->postJSON({{"long", longBody('d')}});
    engine.pages().at(0)->postJSON({{"small", "1"}});
    // Only a worker that was done with the body before the page's next message lets anything go this early.
    const std::vector<std::string> heardBeforeGoing = gone->received;
    gone->view.reset();
    engine.page().postJSON({{"long", longBody('e')}});

    ASSERT_TRUE(support::waitUntil([&] { return !staying->received.empty(); }));
    support::drainMainQueue();
    EXPECT_EQ(gone->received, heardBeforeGoing);
    EXPECT_THAT(staying->received, ElementsAre("long eeeeeeeeeeee… from https://shop.test"));
}

} // namespace
} // namespace platform
