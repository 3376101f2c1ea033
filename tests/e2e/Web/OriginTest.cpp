/*
 * Checks where a navigation that would leave the content's page ends: handed to the desktop,
 * refused with a warning, or left to the page. The fixture registers a shell script as the
 * desktop's handler for https and mailto, so a hand-over can be read from a file, while the
 * server's list of requests shows whether the web view itself asked for an address. A test causes
 * a navigation by script or by real input, waits for one of these signs and then checks the
 * others. Further tests cover the origin check around the SDK's own scripts and the in-app
 * browser, which may follow its page to another host.
 */
#include "platform/UI/UIButton.hpp"
#include "platform/Web/SFSafariViewController.hpp"
#include "platform/Web/TrustedCertificates.hpp"
#include "sdk/internal/WebConstants/WebRequest.hpp"
#include "tests/e2e/Web/WebTest.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tests/support/ViewSearch.hpp"

#include <glib.h>

#include <fstream>

namespace vosket {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// The main frame keeps the content's page; what the user sends elsewhere goes to the desktop's browser, which here is
/// a script that writes down each link it is given.
class OriginTest : public WebTest {
protected:
    OriginTest() {
        // In the script, $0 is its own path, so the links land in a file beside it. Appending
        // keeps the links of earlier clicks, one to a line.
        const fs::path handler = scripts_.write("browser", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.links\"\n");
        // The desktop entry starts this file as a command, so it must be executable.
        fs::permissions(handler, fs::perms::owner_all);
        // GIO looks in the user's data folder for desktop entries and for mimeapps.list, which
        // names the default entry for each scheme.
        const fs::path applications = fs::path(g_get_user_data_dir()) / "applications";
        fs::create_directories(applications);
        writeFile(applications / "browser.desktop",
                  "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + handler.string() + " %u\n");
        writeFile(applications / "mimeapps.list", "[Default Applications]\nx-scheme-handler/https=browser.desktop\n"
                                                  "x-scheme-handler/mailto=browser.desktop\n");
        linksFile_ = handler.string() + ".links";
    }

    /// Each link that the desktop was given, once it has been given this many.
    std::vector<std::string> linksHandedOver(std::size_t count) {
        // The script is a process of its own and writes some time after the click, hence the wait.
        // With a count of 0 the condition holds at once, so linksHandedOver(0) is an immediate
        // look at the list.
        EXPECT_TRUE(support::waitUntil([&] { return lines().size() >= count; }));
        // Returns the whole list, even beyond the count, so that a caller can notice a link too
        // many.
        return lines();
    }

    std::string foreignPage(const std::string& path) const { return "https://" + foreignHost() + path; }
    std::string contentPage(const std::string& path) const { return "https://" + contentHost() + path; }

    /// Covers the page with a link, which the user can then click.
    void addLink(const std::string& address) {
        // The address goes between single quotes in the script, so it must not contain one.
        run("document.body.append(Object.assign(document.createElement('a'), {href: '" + address +
            "', style: 'position: fixed; inset: 0; background: #0f0'}))");
        // Green on the screen means that the link has been painted; a click sent earlier could
        // land on what was there before.
        ASSERT_TRUE(screen.shows(UIColor::rgb(0x00FF00), {100, 100}));
    }

    /// Whether the card asked any server for the address.
    bool wasRequested(const std::string& address) const {
        // A record ends in a space and the full address. Including the space keeps an address from
        // matching the tail of a longer one.
        return std::ranges::any_of(server.requests(),
                                   [&](const auto& request) { return request.ends_with(" " + address); });
    }

    /// Where the refusals are logged.
    std::vector<std::string> refusals() const { return log.messages(VLogger::Level::warning, Tag::network()); }

    /// The page still hears and answers: the card can still change its face.
    void expectTheContentPageKeepsTheBridge() {
        EXPECT_EQ(run("location.host"), contentHost());
        EXPECT_EQ(run("document.title"), "Contract");
        // Earlier parts of a test may have left calls here; after this, only the toggle below can
        // account for an entry.
        delegate->calls.clear();
        controller->triggerToggleState();
        EXPECT_TRUE(support::waitUntil([&] { return !delegate->calls.empty(); }));
        EXPECT_THAT(delegate->calls, ElementsAre("DidToggleMaximizedState"));
    }

private:
    static void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    // Reads the file afresh at each call, since the script may have appended to it in the
    // meantime.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream text(support::contentsOf(linksFile_));
        for (std::string line; std::getline(text, line);) {
            result.push_back(line);
        }
        return result;
    }

    support::TemporaryFolder scripts_;
    fs::path linksFile_;
};

TEST_F(OriginTest, AForeignFrameCannotTakeTheMainFrame) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string destination = foreignPage("/index.html");
    // The destination travels in the fragment. Encoding everything but the unreserved characters
    // keeps its own punctuation from being read as part of the outer address or of the script.
    run("addFrame('" + foreignPage("/goes.html?later#") +
        addingPercentEncoding(destination, URLCharacters::unreserved) +
        "'); document.querySelector('iframe').style = 'position: fixed; inset: 0; width: 100%; height: 100%'");
    ASSERT_TRUE(screen.shows(UIColor::rgb(0x00FF00), {100, 100}));
    // The engine lets a foreign frame move the top frame without a gesture only after the user has touched the frame.
    screen.click({100, 100});
    ASSERT_TRUE(support::waitUntil([&] { return !refusals().empty(); }));
    // The warning names scheme, host and port, but not the path. An exact list also rules out a
    // second refusal for the same move.
    EXPECT_THAT(refusals(), ElementsAre("Refused to let the page leave for https://" + foreignHost()));
    // The user did click, but inside the frame and not on a link of the content, so the address is
    // not handed over either.
    EXPECT_THAT(linksHandedOver(0), IsEmpty());
    expectTheContentPageKeepsTheBridge();
}

TEST_F(OriginTest, TheUsersOwnLinksGoToTheDesktopWithoutTheCardRequestingThem) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The short link is under the foreign host, so it is handed over as it stands and its redirect
    // is never looked up. The other is under the content's host and has to be requested before it
    // is known to lead elsewhere.
    server.redirect("/short", foreignPage("/helpers.html?shortened"));
    server.redirect("/away", foreignPage("/helpers.html?moved"));
    struct Case {
        std::string link;
        std::string handedOver;
        bool byKey = false;
    };
    const Case cases[] = {
        {foreignPage("/helpers.html?straight"), foreignPage("/helpers.html?straight")},
        {foreignPage("/short"), foreignPage("/short")},
        // The content's own link that its server sends elsewhere: the first address outside its origin.
        {contentPage("/away"), foreignPage("/helpers.html?moved")},
        {"mailto:ada@shop.test?subject=Hello", "mailto:ada@shop.test?subject=Hello"},
        {foreignPage("/helpers.html?key"), foreignPage("/helpers.html?key"), true},
    };
    std::size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_NO_FATAL_FAILURE(addLink(c.link));
        // Return follows the focused link, and this has to count as the user's act just as a click
        // does.
        if (c.byKey) {
            run("document.querySelector('a').focus()");
            screen.pressKey("Return");
        } else {
            screen.click({100, 100});
        }
        // The file keeps the links of earlier cases. In the third case, for example, the wait is
        // for three lines, and the expected link need only be among them.
        EXPECT_THAT(linksHandedOver(++count), Contains(c.handedOver));
        // Taking the link away lets querySelector('a') find the next case's link. The script's
        // value is then the host, which must not have changed.
        EXPECT_EQ(run("document.querySelector('a').remove(); location.host"), contentHost());
    }
    // Following the content's own redirect takes a request to the content's server, but none to
    // the address that the redirect names.
    EXPECT_TRUE(wasRequested(contentPage("/away")));
    for (const Case& c : cases) {
        EXPECT_FALSE(wasRequested(c.handedOver)) << c.handedOver;
    }
    EXPECT_THAT(refusals(), IsEmpty());
    expectTheContentPageKeepsTheBridge();
}

TEST_F(OriginTest, AnInPageLinkLendsNothingToALaterRedirect) {
    ASSERT_NO_FATAL_FAILURE(open());
    server.redirect("/away", foreignPage("/helpers.html?moved"));
    // A link to a fragment stays in the document, so the user's click is followed but loads no
    // page.
    ASSERT_NO_FATAL_FAILURE(addLink("#section"));
    screen.click({100, 100});
    ASSERT_TRUE(becomesTrue("location.hash === '#section'"));
    // The timer fires after the evaluation has ended, so this move is the script's own, made after
    // the user's click is over and done with.
    run("document.querySelector('a').remove(); setTimeout(() => { location = '/away' })");
    // Waiting for either outcome lets a wrong hand-over show up in the next line, not as a
    // timeout.
    ASSERT_TRUE(support::waitUntil([&] { return !refusals().empty() || !linksHandedOver(0).empty(); }));
    EXPECT_THAT(linksHandedOver(0), IsEmpty());
    EXPECT_THAT(refusals(), Not(IsEmpty()));
}

TEST_F(OriginTest, AClickThatTheEngineDoesNotFollowLendsNothingToAFrame) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string link = foreignPage("/helpers.html?clicked");
    ASSERT_NO_FATAL_FAILURE(addLink(link));
    // The page's listener sends the click within the document instead.
    run("document.querySelector('a').addEventListener('click', event => { event.currentTarget.href = '#elsewhere' })");
    screen.click({100, 100});
    ASSERT_TRUE(becomesTrue("location.hash === '#elsewhere'"));
    // Counts requests where wasRequested() would only say yes or no: both frames go to the same
    // address, and each has to add a request of its own.
    const auto requests = [&] {
        return std::ranges::count_if(server.requests(),
                                     [&](const auto& request) { return request.ends_with(" " + link); });
    };
    // Frames that then go to the clicked address, by their address or by a link that their script clicks.
    const std::string frames[] = {
        "{src: '" + link + "'}",
        "{srcdoc: '<a href=\"" + link + "\">x</a><script>document.querySelector(\"a\").click()</scr' + 'ipt>'}",
    };
    // A frame may show a foreign page, so a request by the web view is the expected result here.
    // The earlier click on the same address must not turn it into a hand-over.
    for (const std::string& frame : frames) {
        SCOPED_TRACE(frame);
        const auto before = requests();
        run("document.body.append(Object.assign(document.createElement('iframe'), " + frame + "))");
        ASSERT_TRUE(support::waitUntil([&] { return requests() > before; }));
    }
    EXPECT_THAT(linksHandedOver(0), IsEmpty());
    EXPECT_THAT(refusals(), IsEmpty());
}

TEST_F(OriginTest, WhatIsNotTheUsersOwnLinkGoesNowhere) {
    ASSERT_NO_FATAL_FAILURE(open());
    server.redirect("/away", foreignPage("/helpers.html?moved"));
    const std::string away = foreignPage("/helpers.html?left");
    struct Case {
        const char* way;
        std::string script;
    };
    // No case involves a click or a key of the user, so all of them expect the same: one more
    // warning and an unchanged host. The closing script tag is joined at run time, so the outer
    // script never contains it whole.
    const Case cases[] = {
        {"a script", "location = '" + away + "'"},
        {"a script through the content's redirect", "location = '/away'"},
        {"a script's click", "Object.assign(document.createElement('a'), {href: '" + away + "'}).click()"},
        {"a refresh", "document.head.append(Object.assign(document.createElement('meta'), "
                      "{httpEquiv: 'refresh', content: '0; url=" +
                          away + "'}))"},
        {"a form's script", "const form = Object.assign(document.createElement('form'), {method: 'post', action: '" +
                                away + "'}); document.body.append(form); form.requestSubmit()"},
        {"a form's submit", "const form = Object.assign(document.createElement('form'), {method: 'post', action: '" +
                                away + "'}); document.body.append(form); form.submit()"},
        {"a frame of the content's origin", "document.body.append(Object.assign(document.createElement('iframe'), "
                                            "{srcdoc: '<script>top.location = \"" +
                                                away + "\"</scr' + 'ipt>'}))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Warnings of earlier cases stay in the log, so a new one shows only as a higher count.
        const std::size_t before = refusals().size();
        // The function body also gives each script a scope of its own, which lets two cases
        // declare the same constant in one document.
        run("setTimeout(() => { " + c.script + " })");
        ASSERT_TRUE(support::waitUntil([&] { return refusals().size() > before; }));
        EXPECT_EQ(run("location.host"), contentHost());
    }
    // Each is stopped before its request, in the document.
    EXPECT_FALSE(wasRequested(away));
    // The content's own /away may be requested, since only the answer tells where it leads; the
    // address it leads to may not.
    EXPECT_FALSE(wasRequested(foreignPage("/helpers.html?moved")));
    EXPECT_THAT(linksHandedOver(0), IsEmpty());
    expectTheContentPageKeepsTheBridge();
}

TEST_F(OriginTest, WhatAListenerDoesWithTheUsersClickLendsNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string link = foreignPage("/helpers.html?clicked");
    // The copy has the very address that the user clicked, so the address alone cannot tell the
    // script's click from the user's.
    const std::string copy = "Object.assign(document.createElement('a'), {href: event.currentTarget.href}).click()";
    // Before the platform hears that the page's listeners are done with the click.
    const std::string again = "const link = event.currentTarget; setTimeout(() => link.click()); }";
    struct Case {
        const char* way;
        std::string listener;
        std::size_t handedOver;
        std::size_t refused;
    };
    // The numbers are what each case adds. "Instead" cancels the user's click and leaves only the
    // script's, which is refused (0, 1); "as well" lets both go ahead, one handed over and one
    // refused (1, 1). Clearing the timers must not cost the user the click (1, 0).
    const Case cases[] = {
        {"a copy of the link clicked instead", "event.preventDefault(); " + copy, 0, 1},
        {"a copy of the link clicked as well", copy, 1, 1},
        {"every timer of the document cleared", "for (let id = 0; id < 1e5; ++id) clearTimeout(id)", 1, 0},
        {"the link clicked again by a timer instead", "if (event.isTrusted) { event.preventDefault(); " + again, 0, 1},
        {"the link clicked again by a timer as well", "if (event.isTrusted) { " + again, 1, 1},
    };
    std::size_t handedOver = 0;
    std::size_t refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ASSERT_NO_FATAL_FAILURE(addLink(link));
        run("document.querySelector('a').addEventListener('click', event => { " + c.listener + " })");
        screen.click({100, 100});
        handedOver += c.handedOver;
        refused += c.refused;
        // In the case that adds no refusal this holds at once, and linksHandedOver() below does
        // the waiting.
        ASSERT_TRUE(support::waitUntil([&] { return refusals().size() >= refused; }));
        // An exact size, so that a script's click handed over beside the user's would be noticed.
        EXPECT_THAT(linksHandedOver(handedOver), SizeIs(handedOver));
        // The listener goes away with its link, so the next case starts with a fresh one.
        EXPECT_EQ(run("document.querySelector('a').remove(); location.host"), contentHost());
    }
    // The cases add up to 0+1+1+0+1 = 3 links handed over and 1+1+0+1+1 = 4 refusals. Looking
    // again after the last case catches a refusal that came late.
    EXPECT_THAT(refusals(), SizeIs(refused));
    EXPECT_FALSE(wasRequested(link));
}

TEST_F(OriginTest, AFormThatTheUserSendsElsewhereSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string action = foreignPage("/helpers.html?form");
    // The button covers the page, so the click below is a real submission by the user. The target
    // is the top frame, and the field stands for data that must not leave.
    run("document.body.innerHTML = `<form method=post target=_top action='" + action +
        "'><input name=card value=secret><button style='position: fixed; inset: 0; background: #0f0'>Pay</button>"
        "</form>`");
    ASSERT_TRUE(screen.shows(UIColor::rgb(0x00FF00), {100, 100}));
    screen.click({100, 100});
    ASSERT_TRUE(support::waitUntil([&] { return !refusals().empty(); }));
    // Even a form that the user sends is refused and not handed over: a link given to the desktop
    // carries only an address, never the posted fields.
    EXPECT_THAT(refusals(), ElementsAre("Refused to let the page leave for https://" + foreignHost()));
    EXPECT_FALSE(wasRequested(action));
    EXPECT_THAT(linksHandedOver(0), IsEmpty());
    EXPECT_EQ(run("location.host"), contentHost());
}

TEST_F(OriginTest, AClickThatThePageHandlesItselfIsLeftToIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(addLink(foreignPage("/helpers.html?handled")));
    // The page's own listener runs after the platform's has seen the click, and still has the last word.
    run("addEventListener('click', event => { event.preventDefault(); received.clicked = true; })");
    screen.click({100, 100});
    ASSERT_TRUE(becomesTrue("received.clicked === true"));
    // preventDefault() cancels what the click would have done, so nothing is left to hand over or
    // to refuse.
    EXPECT_THAT(linksHandedOver(0), IsEmpty());
    EXPECT_THAT(refusals(), IsEmpty());
}

TEST_F(OriginTest, AFrameGivenTheSDKsCallOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string destination = foreignPage("/helpers.html?obeyed");
    run("addFrame('" + foreignPage("/obeys.html#") + addingPercentEncoding(destination, URLCharacters::unreserved) +
        "')");
    ASSERT_TRUE(becomesTrue("frameReports.includes('ready')"));
    // The content passes each call on to its frame, as it would pass on a gesture of the user.
    const auto passOn = [&](const std::string& message) {
        controller->triggerAddOffering(*make<VosketOfferingRequest>(
            Dictionary{{"answerWith", "frames[0].postMessage('" + message + "', '*'), 'adding'"}}, Dictionary{}));
    };
    // The frame's 'ready' is the first report, so the attempts bring the length to 2, 3, 4 and 5.
    int reports = 1;
    for (const char* attempt : {"open", "top", "copy", "copyCommand"}) {
        SCOPED_TRACE(attempt);
        passOn(attempt);
        ASSERT_TRUE(becomesTrue("frameReports.length === " + std::to_string(++reports)));
        // The frame itself reports how its attempt went, under the attempt's name; false means
        // that it got nothing.
        EXPECT_EQ(run("frameReports.at(-1)"), (Dictionary{{attempt, false}}));
    }
    EXPECT_THAT(refusals(), IsEmpty());
    EXPECT_THAT(linksHandedOver(0), IsEmpty());
    expectTheContentPageKeepsTheBridge();
}

TEST_F(OriginTest, TheContentsOwnBlankDocumentIsShown) {
    for (const bool isClicked : {false, true}) {
        SCOPED_TRACE(isClicked ? "link" : "script");
        // Each round needs a new set-up, because the one before leaves a blank document in the
        // main frame.
        ASSERT_NO_FATAL_FAILURE(open());
        // The entry from open() is still in the list and would end the wait below before the blank
        // document has loaded.
        delegate->loads.clear();
        if (isClicked) {
            ASSERT_NO_FATAL_FAILURE(addLink("about:blank"));
            screen.click({100, 100});
        } else {
            run("setTimeout(() => { location = 'about:blank'; })");
        }
        ASSERT_TRUE(support::waitUntil([&] { return !delegate->loads.empty(); }));
        EXPECT_EQ(run("location.href"), "about:blank");
        EXPECT_THAT(delegate->loads, ElementsAre("finished secret-key"));
        EXPECT_THAT(refusals(), IsEmpty());
    }
}

TEST_F(OriginTest, AForeignFramesBlankDocumentGivesWayToTheContent) {
    for (const bool hasContentStayed : {false, true}) {
        SCOPED_TRACE(hasContentStayed ? "after a blank of the content's own that it prevented" : "alone");
        // The first round ends with a toggle call in the list, and open() accepts nothing there
        // but its own "DidInitiate".
        delegate->calls.clear();
        ASSERT_NO_FATAL_FAILURE(open());
        // The refusal of the first round would otherwise end the wait of the second too early and
        // spoil its exact match.
        log.clear();
        if (hasContentStayed) {
            // The content starts a move to a blank document and cancels it itself; navigateerror
            // tells that the cancelling is done. That abandoned move must not make the foreign
            // frame's later blank pass for the content's own.
            run("navigation.addEventListener('navigate', event => event.preventDefault());"
                "navigation.addEventListener('navigateerror', () => { window.stayed = true; });"
                "setTimeout(() => { location = 'about:blank'; })");
            ASSERT_TRUE(becomesTrue("window.stayed === true"));
        }
        run("addFrame('" + foreignPage("/goes.html?later#about%3Ablank") +
            "'); document.querySelector('iframe').style = 'position: fixed; inset: 0; width: 100%; height: 100%'");
        ASSERT_TRUE(screen.shows(UIColor::rgb(0x00FF00), {100, 100}));
        // Cleared right before the click, so that the next entry can only come from the content
        // being loaded again.
        delegate->loads.clear();
        screen.click({100, 100});
        ASSERT_TRUE(support::waitUntil([&] { return !refusals().empty(); }));
        EXPECT_THAT(refusals(),
                    ElementsAre("The page's main frame shows a document of about:, so the content is loaded again"));
        ASSERT_TRUE(support::waitUntil([&] { return !delegate->loads.empty(); }));
        expectTheContentPageKeepsTheBridge();
    }
}

TEST_F(OriginTest, TheSDKsCallsRunOnlyInADocumentOfTheContentsOrigin) {
    ASSERT_NO_FATAL_FAILURE(open());
    using WebRequest = MobileSDKConstants::WebRequest;
    const std::string command = "received.called = true; 'adding'";
    // The command's last expression becomes the result, so 'adding' shows that it ran in full.
    EXPECT_EQ(run(WebRequest::inContentDocument(controller->contentOrigin().value(), command)), "adding");
    EXPECT_EQ(run("received.called"), true);
    // Removes the mark of the permitted call, so that the last check can tell whether a later one
    // ran.
    run("delete received.called");
    for (const std::string& origin :
         std::vector<std::string>{"https://" + foreignHost(), "https://localhost", "null", ""}) {
        // Uses evaluate() because run() would turn a missing result into an empty value and hide
        // the difference. The origin without a port differs from the content's only in that, and
        // "null" is how browsers write an opaque origin.
        EXPECT_EQ(evaluate(WebRequest::inContentDocument(origin, command)).result, std::nullopt) << origin;
    }
    EXPECT_EQ(run("'called' in received"), false);
}

TEST_F(OriginTest, TheInAppBrowserFollowsItsPageToAnotherHost) {
    // This test does without open(), which would otherwise have trusted the certificate for both
    // hosts.
    trustCertificate(server.certificatePEM(), "localhost");
    trustCertificate(server.certificatePEM(), "127.0.0.1");
    const std::string destination = foreignPage("/frame.html?moved");
    const auto browser =
        make<SFSafariViewController>(URL::fromString("https://" + contentHost() + "/goes.html#" +
                                                     addingPercentEncoding(destination, URLCharacters::unreserved))
                                         .value());
    window->setRootViewController(browser);
    const auto barSays = [&](const std::string& text) {
        return std::ranges::any_of(support::allViews(*browser->view()), [&](const auto& view) {
            const auto label = std::dynamic_pointer_cast<UILabel>(view);
            return label && label->text() == text;
        });
    };
    // The host asked for is expected at once; the second one appears only after the page has
    // moved, hence the wait.
    EXPECT_TRUE(barSays("localhost"));
    ASSERT_TRUE(support::waitUntil([&] { return barSays("127.0.0.1"); }));

    std::dynamic_pointer_cast<UIControl>(support::findView(*browser->view(), "Open in Browser"))
        ->sendActions(UIControlEvents::touchUpInside);
    // The button has to send the address that the page has reached, not the one that the browser
    // was opened with.
    EXPECT_THAT(linksHandedOver(1), ElementsAre(destination));
}

} // namespace
} // namespace vosket
