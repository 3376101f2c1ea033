/*
 * Drives a VWebView against a scripted engine that stands in for the real one. Each test makes a
 * view, then reads what the engine's page was given or plays the engine's reply by hand with
 * answer(). A blocking evaluation holds its thread until the reply comes or the wait times out, so
 * a test has to queue the reply beforehand or evaluate on another thread.
 */
#include "platform/Dispatch/DispatchQueue.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebViewLeakAvoider.hpp"
#include "tests/support/FrameworkCopy.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <future>

namespace vosket {
namespace {

using testing::ElementsAre;

class WebViewTest : public testing::Test {
protected:
    struct Outcome {
        std::optional<Value> result;
        bool failed = false;
    };

    /// Its handler forwards to one that is gone.
    static std::shared_ptr<VWebView> makeWebView() {
        return VWebView::make(make<VWebViewLeakAvoider>(std::weak_ptr<WKScriptMessageHandler>()));
    }

    // The callback writes to a local by reference, so it must have run by the time syncEvaluation
    // returns and must not run later. The outcome stays empty when it has not run, and the
    // callers' value() then throws, which fails the test.
    static std::optional<Outcome> evaluateBlocking(VWebView& webView) {
        std::optional<Outcome> outcome;
        webView.syncEvaluation("ask()", [&](const auto& result, const auto& error) {
            outcome = Outcome{result, error.has_value()};
        });
        return outcome;
    }

    // A new fixture is made for each test, so the engine is installed before the test body makes
    // its view.
    support::ScriptedWebEngine& engine = support::ScriptedWebEngine::install();
};

TEST_F(WebViewTest, AScriptThatCannotBeReadLeavesTheOthersInOrder) {
    const auto bundle = support::FrameworkCopy::ofThisProcess().bundlePath();
    std::filesystem::remove(bundle / "JSEvents.js");
    // The byte 0xFF occurs nowhere in valid UTF-8, so this file exists but cannot be decoded,
    // while JSEvents.js is missing altogether. Both cases must only skip the script concerned. The
    // handlers for events and logging are still expected below, as they do not depend on their
    // scripts.
    std::ofstream(bundle / "JSLogging.js") << "\xFF";
    std::ofstream(bundle / "JSNexus.js") << "nexus";
    std::ofstream(bundle / "JSMain.js") << "main";
    std::ofstream(bundle / "JSTest.js") << "test";

    const auto webView = makeWebView();
    EXPECT_THAT(engine.page().userScripts, ElementsAre(WKUserScript{.source = "nexus", .isForMainFrameOnly = true},
                                                       WKUserScript{.source = "main", .isForMainFrameOnly = true}));
    EXPECT_THAT(engine.page().handlerNames, ElementsAre("handler_bridge", "handler_events", "handler_logging"));
}

TEST_F(WebViewTest, ItIsTransparentAndHoldsStill) {
    const auto webView = makeWebView();
    webView->load({URL::fromString("https://shop.test/").value()});
    EXPECT_THAT(engine.page().settings, testing::FieldsAre(false, false, false, false, false));

    const auto& recognizers = webView->scrollView().gestureRecognizers;
    EXPECT_TRUE(recognizers.at(0)->isEnabled());
    EXPECT_FALSE(recognizers.at(1)->isEnabled()) << "The double tap";
}

TEST_F(WebViewTest, BlockingEvaluationRunsTheLoopOnTheMainThread) {
    const auto webView = makeWebView();
    // The reply is queued first because the next line blocks this thread. It can run only if the
    // wait itself keeps the main loop going.
    DispatchQueue::main().async([&] { engine.page().answer("yes"); });
    EXPECT_THAT(evaluateBlocking(*webView).value(), testing::FieldsAre(Value("yes"), false));

    DispatchQueue::main().async([&] { engine.page().answer({}, makeWKError(WKErrorCode::evaluationFailed, "no")); });
    EXPECT_THAT(evaluateBlocking(*webView).value(), testing::FieldsAre(std::nullopt, true));
}

TEST_F(WebViewTest, BlockingEvaluationFromAnotherThreadGoesThroughTheMainThread) {
    const auto webView = makeWebView();
    auto outcome = std::async(std::launch::async, [&] { return evaluateBlocking(*webView); });
    // The other thread evaluates in its own time, and an answer played before the page has the
    // script would have nothing to answer.
    ASSERT_TRUE(support::waitUntil([&] { return !engine.page().scripts.empty(); }));
    engine.page().answer(7);
    EXPECT_THAT(outcome.get().value(), testing::FieldsAre(Value(7), false));
}

TEST_F(WebViewTest, BlockingEvaluationGivesUpAndALateAnswerDoesNoHarm) {
    const auto webView = makeWebView();
    testing::internal::CaptureStdout();
    auto fromOtherThread = std::async(std::launch::async, [&] { return evaluateBlocking(*webView); });
    // A timeout gives neither a result nor an error, unlike a script that fails, which sets the
    // error.
    EXPECT_THAT(evaluateBlocking(*webView).value(), testing::FieldsAre(std::nullopt, false));
    EXPECT_THAT(fromOtherThread.get().value(), testing::FieldsAre(std::nullopt, false));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("!Timeout to evaluate script: ask()"));

    // Work that is still on the main queue runs before the answers are played. There is one answer
    // for each of the two evaluations, and both come after evaluateBlocking has returned, when a
    // callback would write to a local that no longer exists.
    support::drainMainQueue();
    engine.page().answer(1);
    engine.page().answer(2);
}

} // namespace
} // namespace vosket
