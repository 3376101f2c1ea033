#include "platform/UI/UIButton.hpp"
#include "platform/Web/SFSafariViewController.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebController.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"
#include "tests/support/FrameworkCopy.hpp"
#include "tests/support/HeadlessHost.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/RecordingContentDelegate.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/URLs.hpp"
#include "tests/support/ViewSearch.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using namespace testing;
using Policy = WKNavigationActionPolicy;

using support::url;

class NavigationTest : public Test {
protected:
    NavigationTest() {
        support::FrameworkCopy::ofThisProcess().setContent("shop.test:8443", "/page");
        host.desktop().schemesWithHandlers = {"http", "https", "mailto"};
        controller =
            make<VosketContentController>(make<VSessionConfiguration>("key", "en_GB", VSDKSettings::fallback()));
    }

    support::ScriptedPage& page() const { return engine.page(); }

    std::vector<std::string> takeOpenedLinks() {
        support::drainMainQueue();
        return std::exchange(host.desktop().openedLinks, {});
    }

    support::ScriptedWebEngine& engine = support::ScriptedWebEngine::install();
    support::HeadlessHost host;
    support::LogCapture log;
    std::shared_ptr<VosketContentController> controller;
};

TEST_F(NavigationTest, TheMainFrameStaysOnTheContentsOriginAndTheUsersLinksGoToTheDesktop) {
    const WKFrameInfo mainFrame{.isMainFrame = true};
    // Where the user followed a link: the platform names the document's origin.
    const WKFrameInfo contents{.isMainFrame = true, .securityOrigin = "https://shop.test:8443"};
    const WKFrameInfo foreign{.isMainFrame = true, .securityOrigin = "https://shop.test:8444"};
    struct Case {
        const char* link;
        std::optional<WKFrameInfo> frame;
        bool isUserGesture;
        bool isRedirect;
        Policy expected;
        bool handedOver;
    };
    const Case cases[] = {
        {"https://shop.test:8443/page?reload", mainFrame, false, false, Policy::allow, false},
        {"HTTPS://Shop.Test:8443/other", contents, true, true, Policy::allow, false},
        {"https://shop.test:8443/", std::nullopt, false, false, Policy::allow, false},
        {"https://elsewhere.test/", WKFrameInfo{}, false, false, Policy::allow, false},
        {"https://elsewhere.test/", std::nullopt, true, false, Policy::allow, false},
        {"https://shop.test/page", mainFrame, false, false, Policy::cancel, false},
        {"http://shop.test:8443/page", mainFrame, false, false, Policy::cancel, false},
        {"https://elsewhere.test/", mainFrame, false, false, Policy::cancel, false},
        {"about:blank", mainFrame, false, false, Policy::cancel, false},
        // The user's own links, straight or through the content's redirects.
        {"https://elsewhere.test/a?b#c", contents, true, false, Policy::cancel, true},
        {"https://elsewhere.test/moved", contents, true, true, Policy::cancel, true},
        {"mailto:ada@shop.test", contents, true, false, Policy::cancel, true},
        // A link in a document of another origin, one that the desktop has no handler for, and ones never handed over.
        {"https://elsewhere.test/", foreign, true, false, Policy::cancel, false},
        {"tel:+441234", contents, true, false, Policy::cancel, false},
        {"javascript:alert(1)", contents, true, false, Policy::cancel, false},
        {"data:text/html,hi", contents, true, false, Policy::cancel, false},
        {"blob:https://elsewhere.test/1e7a", contents, true, false, Policy::cancel, false},
        {"file:///etc/passwd", contents, true, false, Policy::cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const WKNavigationAction action{.request = {url(c.link)},
                                        .targetFrame = c.frame,
                                        .isUserGesture = c.isUserGesture,
                                        .isRedirect = c.isRedirect};
        EXPECT_EQ(page().navigate(action), c.expected);
        EXPECT_EQ(takeOpenedLinks(), c.handedOver ? std::vector<std::string>{c.link} : std::vector<std::string>{});
    }
    EXPECT_THAT(log.messages(VLogger::Level::info, Tag::network()),
                ElementsAre("Handing a link to https://elsewhere.test to the desktop",
                            "Handing a link to https://elsewhere.test to the desktop",
                            "Handing a link to mailto: to the desktop"));
    EXPECT_THAT(log.messages(VLogger::Level::warning, Tag::network()),
                ElementsAre("Refused to let the page leave for https://shop.test", _, _,
                            "Refused to let the page leave for about:",
                            "Refused to let the page leave for https://elsewhere.test",
                            "Refused to let the page leave for tel:", "Refused to let the page leave for javascript:",
                            "Refused to let the page leave for data:", "Refused to let the page leave for blob:",
                            "Refused to let the page leave for file:"));
}

TEST_F(NavigationTest, AForeignDocumentGivesWayToTheContentThroughItsOwnLoad) {
    const std::string content = "https://shop.test:8443/page?api_key=key&locale=en_GB";
    const auto loads = [&] { return std::exchange(page().loads, {}); };
    controller->display(*make<UIView>());
    ASSERT_THAT(loads(), ElementsAre(content));
    page().commit(url(content));
    page().finishLoading();

    // A blank document of no origin, as the content's own script makes it, is shown.
    page().initiatingOrigin = "https://shop.test:8443";
    page().commit(url("about:blank"));
    page().finishLoading();
    EXPECT_THAT(loads(), IsEmpty());
    page().initiatingOrigin.clear();

    struct Foreign {
        const char* address;
        std::string origin;
    };
    for (const Foreign& foreign : {Foreign{"https://shop.test:8444/page", "https://shop.test:8444"},
                                   Foreign{"about:blank", "https://elsewhere.test"}, Foreign{"about:blank", ""},
                                   Foreign{"about:blank", "null"}, Foreign{"data:text/html,hi", "null"}}) {
        SCOPED_TRACE(foreign.address + (" of " + foreign.origin));
        const int stops = page().stops;
        page().commit(url(foreign.address), foreign.origin);
        EXPECT_THAT(loads(), ElementsAre(content));
        EXPECT_EQ(page().stops, stops + 1);
        page().commit(url(content));
        page().finishLoading();
    }
    // Should the content itself come back foreign, it is not loaded again and again.
    page().commit(url("https://shop.test:8444/page"));
    page().commit(url("https://shop.test:8444/page"));
    EXPECT_THAT(loads(), ElementsAre(content));
}

TEST_F(NavigationTest, WithoutItsControllerNothingIsTheContents) {
    controller.reset();
    EXPECT_THAT(engine.pages(), IsEmpty());
    const auto orphan = make<VWebController>(std::weak_ptr<VWebControllerDelegate>());
    const auto webView = VWebView::make(nullptr);
    webView->setNavigationDelegate(orphan);
    const WKNavigationAction action{.request = {url("https://shop.test:8443/page")},
                                    .targetFrame = WKFrameInfo{.isMainFrame = true}};
    EXPECT_EQ(page().navigate(action), Policy::cancel);
    orphan->triggerToggleState(*webView);
    EXPECT_THAT(page().scripts, IsEmpty());
}

TEST_F(NavigationTest, TheInAppBrowserNamesAndOpensThePageOnScreen) {
    const auto browser = make<SFSafariViewController>(url("https://shop.test/list"));
    browser->view();
    const auto barSays = [&](const std::string& text) {
        return std::ranges::any_of(support::allViews(*browser->view()), [&](const auto& view) {
            const auto label = std::dynamic_pointer_cast<UILabel>(view);
            return label && label->text() == text;
        });
    };
    EXPECT_TRUE(barSays("shop.test"));
    support::ScriptedPage& browserPage = *engine.pages().back();
    ASSERT_THAT(browserPage.loads, ElementsAre("https://shop.test/list"));

    browserPage.commit(url("http://other.test:8080/moved"));
    browserPage.finishLoading();
    EXPECT_TRUE(barSays("http://other.test"));
    EXPECT_FALSE(barSays("shop.test"));
    std::dynamic_pointer_cast<UIControl>(support::findView(*browser->view(), "Open in Browser"))
        ->sendActions(UIControlEvents::touchUpInside);
    EXPECT_THAT(takeOpenedLinks(), ElementsAre("http://other.test:8080/moved"));
}

} // namespace
} // namespace vosket
