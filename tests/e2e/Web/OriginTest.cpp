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
        const fs::path handler = scripts_.write("browser", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.links\"\n");
        fs::permissions(handler, fs::perms::owner_all);
        const fs::path applications = fs::path(g_get_user_data_dir()) / "applications";
        fs::create_directories(applications);
        writeFile(applications / "browser.desktop",
                  "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + handler.string() + " %u\n");
        writeFile(applications / "mimeapps.list", "[Default Applications]\nx-scheme-handler/https=browser.desktop\n");
        linksFile_ = handler.string() + ".links";
    }

    /// Each link that the desktop was given, once it has been given this many.
    std::vector<std::string> linksHandedOver(std::size_t count) {
        EXPECT_TRUE(support::waitUntil([&] { return lines().size() >= count; }));
        return lines();
    }

    std::string foreignPage(const std::string& path) const { return "https://" + foreignHost() + path; }

    /// Where the refusals are logged.
    std::vector<std::string> refusals() const { return log.messages(VLogger::Level::warning, Tag::network()); }

    /// The page still hears and answers: the card can still change its face.
    void expectTheContentPageKeepsTheBridge() {
        EXPECT_EQ(run("location.host"), contentHost());
        EXPECT_EQ(run("document.title"), "Contract");
        delegate->calls.clear();
        controller->triggerToggleState();
        EXPECT_TRUE(support::waitUntil([&] { return !delegate->calls.empty(); }));
        EXPECT_THAT(delegate->calls, ElementsAre("DidToggleMaximizedState"));
    }

private:
    static void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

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
    run("addFrame('" + foreignPage("/goes.html?later#") +
        addingPercentEncoding(destination, URLCharacters::unreserved) +
        "'); document.querySelector('iframe').style = 'position: fixed; inset: 0; width: 100%; height: 100%'");
    ASSERT_TRUE(screen.shows(UIColor::rgb(0x00FF00), {100, 100}));
    // The engine lets a foreign frame move the top frame without a gesture only after the user has touched the frame.
    screen.click({100, 100});
    ASSERT_TRUE(support::waitUntil([&] { return !refusals().empty(); }));
    EXPECT_THAT(refusals(), ElementsAre("Refused to let the page leave for https://" + foreignHost()));
    EXPECT_THAT(linksHandedOver(0), IsEmpty());
    expectTheContentPageKeepsTheBridge();
}

TEST_F(OriginTest, ALinkThatTheUserFollowsElsewhereGoesToTheDesktop) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string link = foreignPage("/helpers.html?from=link");
    run("document.body.append(Object.assign(document.createElement('a'), {href: '" + link +
        "', style: 'position: fixed; inset: 0; background: #0f0'}))");
    ASSERT_TRUE(screen.shows(UIColor::rgb(0x00FF00), {100, 100}));
    screen.click({100, 100});
    EXPECT_THAT(linksHandedOver(1), ElementsAre(link));
    EXPECT_THAT(refusals(), IsEmpty());
    expectTheContentPageKeepsTheBridge();

    // A script of the page cannot do the same.
    run("setTimeout(() => { location = '" + link + "'; }, 1500)");
    ASSERT_TRUE(support::waitUntil([&] { return !refusals().empty(); }));
    EXPECT_THAT(linksHandedOver(1), SizeIs(1));
    expectTheContentPageKeepsTheBridge();
}

TEST_F(OriginTest, AMainFrameSentToABlankDocumentGetsTheContentBack) {
    ASSERT_NO_FATAL_FAILURE(open());
    run("setTimeout(() => { location = 'about:blank'; })");
    ASSERT_TRUE(support::waitUntil([&] { return !refusals().empty(); }));
    EXPECT_THAT(refusals(), ElementsAre(HasSubstr("shows a document of about:")));
    ASSERT_TRUE(becomesTrue("location.host === '" + contentHost() + "' && document.readyState === 'complete'"));
    expectTheContentPageKeepsTheBridge();
}

TEST_F(OriginTest, TheSDKsCallsRunOnlyInADocumentOfTheContentsOrigin) {
    ASSERT_NO_FATAL_FAILURE(open());
    using WebRequest = MobileSDKConstants::WebRequest;
    const std::string command = "received.called = true; 'adding'";
    EXPECT_EQ(run(WebRequest::inContentDocument(controller->contentOrigin().value(), command)), "adding");
    EXPECT_EQ(run("received.called"), true);
    run("delete received.called");
    for (const std::string& origin :
         std::vector<std::string>{"https://" + foreignHost(), "https://localhost", "null", ""}) {
        EXPECT_EQ(evaluate(WebRequest::inContentDocument(origin, command)).result, std::nullopt) << origin;
    }
    EXPECT_EQ(run("'called' in received"), false);
}

TEST_F(OriginTest, TheInAppBrowserFollowsItsPageToAnotherHost) {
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
    EXPECT_TRUE(barSays("localhost"));
    ASSERT_TRUE(support::waitUntil([&] { return barSays("127.0.0.1"); }));

    std::dynamic_pointer_cast<UIControl>(support::findView(*browser->view(), "Open in Browser"))
        ->sendActions(UIControlEvents::touchUpInside);
    EXPECT_THAT(linksHandedOver(1), ElementsAre(destination));
}

} // namespace
} // namespace vosket
