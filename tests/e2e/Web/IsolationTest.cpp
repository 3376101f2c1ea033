/*
 * Drives a real page in the web view and checks what gets through to the host side: delegate
 * calls, saved storage, new windows, loads of the main frame and log lines. Every test calls
 * open(), which loads the content and empties the delegate's list of calls, so later expectations
 * see only what the test itself caused. Scripts given to run() act as the page, and frameReports
 * gathers what its frames say they found.
 */
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "tests/e2e/Web/WebTest.hpp"

namespace vosket {
namespace {

using namespace testing;
using IsolationTest = WebTest;

TEST_F(IsolationTest, AForeignFrameReachesNoHandler) {
    ASSERT_NO_FATAL_FAILURE(open());
    run("addFrame('https://" + foreignHost() + "/frame.html?attack')");
    ASSERT_TRUE(becomesTrue("frameReports.length === 1"));
    // Without the wait for the frame's report, an empty list could merely mean that the frame had
    // not loaded yet.
    EXPECT_THAT(delegate->calls, IsEmpty());

    // The same attempts show what they can do where the browser lets a frame act as the page itself.
    run("addFrame('/frame.html?attack')");
    ASSERT_TRUE(becomesTrue("frameReports.length === 2"));
    // The list was not cleared in between, so exactly two entries also show that the foreign frame
    // added none late.
    EXPECT_THAT(delegate->calls, ElementsAre("TriggerStore", "TriggerStore"));
}

TEST_F(IsolationTest, SavedDataReachesOnlyDocumentsOfTheContentHost) {
    // Has to be on disk before open() makes the controller. The closing tag, line break, quotes
    // and accented letter would each spoil a script that carried them unescaped.
    VPersistenceController::writeLocalStorage(dataFromText(R"({"token": "</script>\n\"é\"", "count": 2})"));
    // Web storage keeps only strings, so the number 2 comes back as "2".
    const Dictionary saved{{"token", "</script>\n\"é\""}, {"count", "2"}};
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(run("storageAtStart"), saved);

    run("addFrame('https://" + foreignHost() + "/frame.html')");
    ASSERT_TRUE(becomesTrue("frameReports.length === 1"));
    run("addFrame('/frame.html')");
    ASSERT_TRUE(becomesTrue("frameReports.length === 2"));
    EXPECT_EQ(run("frameReports"), (Array{Dictionary{}, saved}));
}

TEST_F(IsolationTest, SavedTextNeverRunsAsCode) {
    // Not JSON: pasted unparsed into a script, it would close an object literal and then set a
    // global.
    VPersistenceController::writeLocalStorage(dataFromText("{}); window.attacked = true; ({}"));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(run("'attacked' in window"), false);
    EXPECT_THAT(log.messages(VLogger::Level::error, Tag::global()), SizeIs(1));
}

TEST_F(IsolationTest, ANewWindowIsRefusedAndPanelsReturnAtOnce) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The engine asks for a window only when the user has just touched the page.
    run("document.body.append(Object.assign(document.createElement('div'), {style: 'position: fixed; inset: 0; "
        "background: #0f0', onclick: () => { window.opened = window.open('/helpers.html'); }}))");
    ASSERT_TRUE(screen.shows(UIColor::rgb(0x00FF00), {100, 100}));
    screen.click({100, 100});
    ASSERT_TRUE(becomesTrue("window.opened === null"));
    EXPECT_THAT(log.records(), Contains(Field(&support::LogRecord::functionName, HasSubstr("webViewCreateWebView"))));

    // The title comes last in the array, so getting it shows that no panel held the script up on
    // the way.
    EXPECT_EQ(run("alert('hello'); print(); [confirm('sure?'), prompt('name?'), document.title]"),
              (Array{false, nullptr, "Contract"}));
    // Still only the load that open() waited for.
    EXPECT_THAT(delegate->loads, SizeIs(1));
}

TEST_F(IsolationTest, OnlyHTTPResponsesAreShown) {
    ASSERT_NO_FATAL_FAILURE(open());
    // No document but one of the content's origin may take the main frame.
    controller->webContent()->load({URL::fromString("data:text/html,other").value()});
    ASSERT_TRUE(support::waitUntil([&] { return !log.messages(VLogger::Level::warning, Tag::network()).empty(); }));
    EXPECT_EQ(run("document.title"), "Contract");

    // The engine accepts more in an address than the platform's URL does.
    run("location = '/helpers.html?odd={|}^[%zz'");
    EXPECT_TRUE(becomesTrue("location.pathname === '/helpers.html'"));
}

TEST_F(IsolationTest, TheLogHoldsNeitherTheKeyNorAHeaderValue) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Makes sure that the key really is in the address; otherwise the search of the log below
    // would prove nothing.
    EXPECT_EQ(run("location.search"), "?api_key=secret-key&locale=en_GB");
    EXPECT_THAT(log.messages(), Contains(AllOf(StartsWith("Allow navigationResponse for "), HasSubstr("200"))));
    // "secret" is part of both the key and the cookie value that the fixture's server sends, so
    // one search covers both.
    EXPECT_THAT(log.messages(), Each(Not(AnyOf(HasSubstr("secret"), HasSubstr("no-cache")))));
}

} // namespace
} // namespace vosket
