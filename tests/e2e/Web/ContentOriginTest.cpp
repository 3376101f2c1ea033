/*
 * Checks that saved data and the bridge belong to the content's exact origin, port included, and
 * that neither loses or invents anything there. The tests save data or open the content, let a
 * page or frame on another port try the same things, and compare what it found with what
 * `delegate` and `log` recorded. Two more tests cover unusual storage keys and a long run of
 * messages mixed with forged ones.
 */
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "tests/e2e/Web/WebTest.hpp"

namespace vosket {
namespace {

using namespace testing;
using ContentOriginTest = WebTest;

TEST_F(ContentOriginTest, AnotherPortOfTheSameHostFindsNoSavedDataAndIsNotHeard) {
    // Written before `open`, because the page reads its storage as it starts, and `storageAtStart`
    // shows what was there by then.
    VPersistenceController::writeLocalStorage(dataFromText(R"({"token": "saved"})"));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_EQ(run("storageAtStart"), (Dictionary{{"token", "saved"}}));

    run("addFrame('https://" + otherPortHost() + "/frame.html')");
    ASSERT_TRUE(becomesTrue("frameReports.length === 1"));
    // The frame sends its findings to the main page; an empty dictionary means that it saw no
    // token.
    EXPECT_EQ(run("frameReports[0]"), Dictionary{});

    // The main frame is kept on the content's origin; without that guard, the bridge and the restore still hold.
    const auto otherPort = URL::fromString("https://" + otherPortHost() + "/index.html").value();
    const auto& webView = controller->webContent();
    const auto guard = webView->navigationDelegate();
    // With the delegate in place, the load of the other port would be stopped and the checks below
    // would never run on that page. It is put back once the page is complete.
    webView->setNavigationDelegate({});
    webView->load({otherPort});
    ASSERT_TRUE(becomesTrue("location.host === '" + otherPortHost() + "' && document.readyState === 'complete'"));
    webView->setNavigationDelegate(guard);
    EXPECT_EQ(run("storageAtStart"), Dictionary{});
    run("trigger_toggle_event(); trigger_store_user_data(); post({name: 'leave'})");
    EXPECT_THAT(delegate->calls, IsEmpty()) << "Not even the page's first message, `vosketInitiated`";
    EXPECT_THAT(log.messages(VLogger::Level::warning, Tag::network()),
                ElementsAre(HasSubstr("https://" + otherPortHost())));
}

TEST_F(ContentOriginTest, AnotherPortThatSharesTheDocumentsDomainIsStillNotHeard) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Pages of one host that both set `document.domain` may reach into each other although their
    // ports differ, which is the situation wanted here.
    run("document.domain = location.hostname");
    run("addFrame('https://" + otherPortHost() + "/frame.html?relaxed&attack')");
    ASSERT_TRUE(becomesTrue("frameReports.length === 1"));
    EXPECT_THAT(delegate->calls, IsEmpty());
    // The content itself is still heard afterwards, so the silence before was not due to a broken
    // bridge.
    run("post({name: 'leave'})");
    EXPECT_THAT(delegate->calls, ElementsAre("DidTriggerLeave"));
}

TEST_F(ContentOriginTest, SavedDataComesBackWhateverItsKeysAndSurrogates) {
    // As `JSON.stringify` writes it: a lone surrogate as an escape, a pair as it stands.
    const std::string saved = R"({"hasOwnProperty":"1","__proto__":"2","constructor":"3","toString":"4",)"
                              R"("cut emoji":"abc\ud83d","low":"\udc00 alone","whole":"🎁 and \\ud83d as text"})";
    VPersistenceController::writeLocalStorage(dataFromText(saved));
    ASSERT_NO_FATAL_FAILURE(open());
    // Leaves only `kept` in the storage, so that at the second `open` the seven saved items have
    // to be restored next to it.
    run("localStorage.clear(); localStorage.setItem('kept', 'as it was')");

    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_THAT(log.messages(VLogger::Level::error, Tag::persistence()), IsEmpty());
    // Named items that the storage's own members hide are still there, for `getItem`.
    EXPECT_EQ(run("const saved = JSON.parse(String.raw`" + saved +
                  "`); "
                  "[localStorage.length, localStorage.getItem('kept'), "
                  " Object.keys(saved).filter(key => localStorage.getItem(key) !== saved[key])]"),
              (Array{8, "as it was", Array{}}));
    // Three letters and one lone surrogate; a replacement by several characters would change the
    // length.
    EXPECT_EQ(run("localStorage.getItem('cut emoji').length"), 4);
}

TEST_F(ContentOriginTest, AFloodArrivesWholeAndInOrder) {
    ASSERT_NO_FATAL_FAILURE(open());
    constexpr int count = 3000;
    // In each turn one true event, one log line and one forged event are sent. The forged text
    // holds two `leave` messages, so any of them getting through would lengthen the list of calls.
    run(R"(
        const names = ['minimize', 'maximize', 'leave'];
        const forged = 'handler_events\n{"name":"leave"}\nhandler_events\n{"name":"leave"}';
        for (let i = 0; i < )" +
        std::to_string(count) + R"(; ++i) {
            post({name: names[i % 3]});
            webkit.messageHandlers.handler_logging.postMessage(i);
            performance.dispatchEvent(new CustomEvent('scriptmessage', {detail: forged}));
        })");
    std::vector<std::string> expectedCalls;
    std::vector<std::string> expectedLines;
    const char* methods[] = {"DidToggleMinimizedState", "DidToggleMaximizedState", "DidTriggerLeave"};
    for (int i = 0; i < count; ++i) {
        // Follows the same `i % 3` as the script: turn 0 minimizes, turn 1 maximizes, turn 2
        // leaves, turn 3 minimizes again.
        expectedCalls.emplace_back(methods[i % 3]);
        expectedLines.push_back(std::to_string(i));
    }
    EXPECT_EQ(delegate->calls, expectedCalls);
    EXPECT_EQ(log.messages(VLogger::Level::debug, Tag::webconsole()), expectedLines);
}

} // namespace
} // namespace vosket
