/*
 * Checks what the SDK relies on in the web engine itself: certificates, failed loads, a lost web
 * process, script order, cookies, downloads, settings, drawing, input and user scripts. The tests
 * work either on the content view that `open` or `display` sets up or on views of their own.
 * `LoadWatcher` notes how a navigation ended, and `engineView` leads to the WebKit widget where
 * the wrappers do not tell enough. Results arrive asynchronously, so the tests wait for a recorded
 * result before they compare.
 */
#include "platform/Foundation/FileManager.hpp"
#include "platform/Gtk/detail/StageWidget.hpp"
#include "platform/Web/TrustedCertificates.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/Extensions/WebKit/ExtensionsWKWebView.hpp"
#include "tests/e2e/Web/WebTest.hpp"

#include <webkit/webkit.h>

namespace vosket {
namespace {

using namespace testing;
using platform::Value;

// Turns each outcome into a word. `refused` stands for a load that failed before any content was
// committed, `failed` for one that broke off later.
struct LoadWatcher : WKNavigationDelegate {
    void webViewDidFinish(WKWebView&) override { reports.emplace_back("finished"); }
    void webViewDidFail(WKWebView&, const NSError&) override { reports.emplace_back("failed"); }
    void webViewDidFailProvisionalNavigation(WKWebView&, const NSError&) override { reports.emplace_back("refused"); }
    void webViewWebContentProcessDidTerminate(WKWebView&) override { reports.emplace_back("terminated"); }

    std::vector<std::string> reports;
};

class EngineTest : public WebTest {
protected:
    /// The reports up to the end of the load.
    std::vector<std::string> load(WKWebView& view, const std::string& host) {
        view.setNavigationDelegate(watcher);
        view.load({URL::fromString("https://" + host + "/frame.html").value()});
        EXPECT_TRUE(support::waitUntil([&] { return !watcher->reports.empty(); }));
        // Lets callbacks that are already queued run, so that a second report for the same load
        // would be seen as well.
        support::drainMainQueue();
        // Empties the list for the next load, whose wait would otherwise end on the old report.
        return std::exchange(watcher->reports, {});
    }

    // Relies on the web view being the first child of the stage; a widget placed before it would
    // make the cast wrong.
    static WebKitWebView* engineView() {
        return WEBKIT_WEB_VIEW(gtk_widget_get_first_child(StageWidget::main().widget()));
    }

    const std::shared_ptr<LoadWatcher> watcher = std::make_shared<LoadWatcher>();
};

TEST_F(EngineTest, ACertificateIsTrustedOnlyWhenNamedAndOnlyForItsHost) {
    const auto view = make<WKWebView>();
    EXPECT_THAT(load(*view, contentHost()), ElementsAre("refused"));

    // The certificate of a different server under the right host name: the name alone must not
    // open the way. This server is gone again after the statement.
    trustCertificate(example::LoopbackServer({.folder = "."}).certificatePEM(), "localhost");
    EXPECT_THAT(load(*view, contentHost()), ElementsAre("refused"));

    trustCertificate(server.certificatePEM(), "localhost");
    EXPECT_THAT(load(*view, contentHost()), ElementsAre("finished"));
    // The same certificate is shown under a host name for which it was not named.
    EXPECT_THAT(load(*view, foreignHost()), ElementsAre("refused"));
}

TEST_F(EngineTest, WithAnUnreachableServerCommandsFailAndTheHostGoesOn) {
    // The temporary server ends with this statement, which leaves a port number that nothing
    // listens on.
    const auto closedPort = example::LoopbackServer({.folder = "."}).port();
    display("localhost:" + std::to_string(closedPort), "/index.html");
    controller->webContent()->setNavigationDelegate(watcher);
    controller->triggerAddOffering(*make<VosketOfferingRequest>());
    // Both have to come, in whichever order: the refused load and the answer to the offering that
    // was sent meanwhile.
    ASSERT_TRUE(support::waitUntil([&] { return !watcher->reports.empty() && !delegate->answers.empty(); }));

    controller->triggerSaveUserData();
    EXPECT_EQ(run("document.body.textContent"), "") << "No error page is loaded";
    EXPECT_THAT(watcher->reports, ElementsAre("refused"));
    EXPECT_THAT(delegate->answers, ElementsAre(AddOfferingResponse::error));
    EXPECT_THAT(delegate->calls, IsEmpty()) << "The empty page must not overwrite the saved data";
}

TEST_F(EngineTest, TheEndOfTheWebProcessFailsTheEvaluationAndARefreshRecovers) {
    ASSERT_NO_FATAL_FAILURE(open());
    std::optional<Answer> answer;
    // The endless loop means that the evaluation cannot complete normally. The `loaded` event
    // before it tells the test that the script is running.
    controller->webContent()->asyncEvaluation("post({name: 'loaded'}); for (;;);",
                                              [&](const auto& result, const auto& error) {
                                                  answer = {result, error};
                                              });
    ASSERT_TRUE(support::waitUntil([&] { return !delegate->calls.empty(); }));
    // Ends the process in the middle of the loop; the pending callback must then be called with an
    // error and not be dropped.
    webkit_web_view_terminate_web_process(engineView());

    ASSERT_TRUE(support::waitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->error);
    EXPECT_TRUE(evaluate("vskApp").error) << "Nothing reloads the page by itself";

    controller->refreshContent();
    // Looks at the last call, since `calls` still holds those from before the end of the process.
    EXPECT_TRUE(support::waitUntil([&] { return delegate->calls.back() == "DidInitiate"; }));
}

TEST_F(EngineTest, AnEvaluationCompletesThoughItsViewIsGone) {
    bool completed = false;
    // The temporary view is destroyed at the end of this statement, before the result can come in,
    // and the callback must be called all the same.
    make<WKWebView>()->evaluateJavaScript("1", [&](const auto&, const auto&) { completed = true; });
    EXPECT_TRUE(support::waitUntil([&] { return completed; }));
}

TEST_F(EngineTest, WhatAScriptQueuesRunsAfterItAndBeforeTheNextScript) {
    ASSERT_NO_FATAL_FAILURE(open());
    // A listener that the script calls returns to the script, not to the engine.
    controller->webContent()->asyncEvaluation("window.order = []; addEventListener('x', () => order.push('listener'));"
                                              "Promise.resolve().then(() => order.push('queued'));"
                                              "dispatchEvent(new Event('x')); order.push('script');",
                                              nullptr);
    EXPECT_EQ(run("order.join()"), "listener,script,queued");
}

TEST_F(EngineTest, CookiesAreKeptInTheHostsOwnFolderAndNotSharedWithOtherStores) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(run("document.cookie"), "visit=secret-cookie");

    // Three cases at once: a cookie that scripts cannot see, an expiry date in the past that
    // deletes `visit`, and a cookie that lasts an hour. Only the last one may remain in
    // `document.cookie`.
    v_apply(*controller->webContent(),
            {{"Set-Cookie", "hidden=1; HttpOnly"},
             {"Set-Cookie", "visit=; Secure; Expires=Thu, 01 Jan 2015 00:00:00 GMT"},
             {"Set-Cookie", "copied=lasting-value; Max-Age=3600"}},
            controller->contentURL().value());
    EXPECT_TRUE(becomesTrue("document.cookie === 'copied=lasting-value'"));

    const auto folder = FileManager::applicationSupportDirectory() / "WebKit";
    // Read, write and enter for the owner and nothing for anyone else, because the cookies lie in
    // this folder.
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
    // The engine writes its cookie file at some later time, hence the wait.
    EXPECT_TRUE(support::waitUntil(
        [&] { return support::contentsOf(folder / "Cookies.sqlite").find("lasting-value") != std::string::npos; }));

    // A view with a store in memory. It gets the `visit` cookie afresh from the server, but must
    // not show `copied`, which belongs to the other store.
    const auto other = make<VWebView>(CGRect{}, WKWebViewConfiguration{WKWebsiteDataStore::nonPersistent()});
    ASSERT_THAT(load(*other, contentHost()), ElementsAre("finished"));
    std::optional<Value> cookies;
    other->asyncEvaluation("document.cookie", [&](const auto& result, const auto&) { cookies = result; });
    ASSERT_TRUE(support::waitUntil([&] { return cookies.has_value(); }));
    EXPECT_EQ(cookies, "visit=secret-cookie");
}

TEST_F(EngineTest, APageCannotDownloadAFile) {
    ASSERT_NO_FATAL_FAILURE(open());
    std::optional<bool> wroteFile;
    std::vector<SignalConnection> connections;
    connections.emplace_back(webkit_web_view_get_network_session(engineView()), "download-started",
                             [&](WebKitDownload* download) {
                                 connections.emplace_back(download, "finished", [&, download] {
                                     // `finished` also comes after a download that was cancelled
                                     // or failed. Without a destination no file was chosen to
                                     // write to.
                                     wroteFile = webkit_download_get_destination(download) != nullptr;
                                 });
                             });
    run("Object.assign(document.createElement('a'), {href: '/frame.html', download: 'unwanted.html'}).click()");
    // The optional separates "not finished yet" from "finished without a file", so the test cannot
    // pass merely because no download began.
    ASSERT_TRUE(support::waitUntil([&] { return wroteFile.has_value(); }));
    EXPECT_FALSE(*wroteFile);
}

TEST_F(EngineTest, SettingsReachTheEngine) {
    ASSERT_NO_FATAL_FAILURE(open());
    WebKitSettings* settings = webkit_web_view_get_settings(engineView());
    EXPECT_TRUE(webkit_settings_get_enable_developer_extras(settings));
    // The setting is switched on a live view and has to reach the engine at once, without a
    // reload.
    controller->setWebInspectable(false);
    EXPECT_FALSE(webkit_settings_get_enable_developer_extras(settings));

    // `Boolean` makes a missing property count as false too.
    EXPECT_EQ(run("Boolean(document.fullscreenEnabled)"), false);
    EXPECT_THAT(run("document.querySelector('meta[name=viewport]').content").description(),
                HasSubstr("user-scalable=no"));
}

TEST_F(EngineTest, ThePageIsTransparentAndGetsInputWhereTheHitTestSaysSo) {
    ASSERT_NO_FATAL_FAILURE(open("/input.html"));
    ASSERT_TRUE(screen.shows(UIColor::rgb(0x0000FF), {50, 150}));
    EXPECT_TRUE(screen.shows(UIColor::rgb(0xFF0000), {50, 400}));

    const auto cover = make<UIView>(CGRect{200, 0, 100, 100});
    cover->setBackgroundColor(UIColor::black());
    window->addSubview(cover);
    // The cover must be on the screen before the click, which would otherwise still meet the page.
    ASSERT_TRUE(screen.shows(UIColor::black(), {250, 50}));
    // This click falls on the cover, x 200 to 300 and y 0 to 100, and must not reach the page. The
    // next one lies beside it, so `clicks` ends at 1.
    screen.click({250, 50});
    screen.click({50, 50});
    // Typing has to wait for the focus, or the first letters would be lost.
    ASSERT_TRUE(becomesTrue("document.activeElement === field"));
    screen.type("hello");
    EXPECT_TRUE(becomesTrue("field.value === 'hello'"));
    EXPECT_EQ(run("clicks"), 1);
}

TEST_F(EngineTest, OverflowElementsScrollButThePageAsAWholeDoesNot) {
    ASSERT_NO_FATAL_FAILURE(open("/input.html"));
    ASSERT_TRUE(screen.shows(UIColor::rgb(0x0000FF), {50, 150}));
    screen.scroll({50, 400}, 3);
    // Shows that the page did receive the wheel; only then does an unchanged `scrollY` mean that
    // it refused to scroll.
    ASSERT_TRUE(becomesTrue("wheels > 0"));
    screen.scroll({50, 150}, 3);
    EXPECT_TRUE(becomesTrue("list.scrollTop > 0"));
    EXPECT_EQ(run("scrollY"), 0);
}

TEST_F(EngineTest, AScriptLimitedToAnOriginRunsOnlyInItsDocuments) {
    ASSERT_NO_FATAL_FAILURE(open());
    WKWebView& view = *controller->webContent();
    const auto scripts = view.configuration().userContentController;
    const std::string origin = "https://" + contentHost();
    scripts->addUserScript({.source = "window.inPageWorld = true;", .onlyForOrigin = origin});
    // Leaves a trace in the storage of the origin where it ran, so `found` can tell later whether
    // and where that was.
    scripts->addUserScript({.source = "localStorage.setItem('first', location.host);",
                            .onlyForOrigin = origin,
                            .isForFirstDocumentOnly = true});
    const auto found = [&] {
        std::optional<Value> result;
        view.evaluateJavaScript("[window.inPageWorld ?? false, localStorage.getItem('first')]",
                                [&](const auto& value, const auto&) { result = value.value_or(Value()); });
        EXPECT_TRUE(support::waitUntil([&] { return result.has_value(); }));
        return result.value_or(Value());
    };

    // The other port comes first: neither script may run there, and the one for the first document
    // must not be used up by a document of a different origin.
    EXPECT_THAT(load(view, otherPortHost()), ElementsAre("finished"));
    EXPECT_EQ(found(), (Array{false, nullptr}));
    EXPECT_THAT(load(view, contentHost()), ElementsAre("finished"));
    EXPECT_EQ(found(), (Array{true, contentHost()}));
    // Having run once, the script for the first document is no longer in the list, so it cannot
    // run in a later document.
    EXPECT_THAT(scripts->userScripts(), Not(Contains(Field(&WKUserScript::isForFirstDocumentOnly, true))));
}

} // namespace
} // namespace vosket
