/*
 * Plays a page that asks for things outside its card, such as sharing, copying, saving and
 * navigation, and checks what reaches the desktop, the host's delegate or the screen. Each test
 * starts with the maximised card. Most then set schemesWithHandlers, which decides whether a link
 * goes to an application, to the in-app browser or to an alert, and send a request. The outcome is
 * read from the opened links, the clipboard, the log and the controller presented over the card,
 * and taps beside the card tell whether the host is still usable.
 */
#include "platform/UI/UIAlertController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/Web/SFSafariViewController.hpp"
#include "platform/Web/WKWebView.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "tests/sdk/Presentation/OverlayFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* webLink = "https://shop.example/list?id=7";

class PageRequest : public OverlayFixture {
protected:
    // The card now covers 20 to 380 across and 50 to 750 down. The points {5, 5} and {5, 400} used
    // below lie beside it, so a tap there fails to reach the host only if something more than the
    // card is in the way.
    PageRequest() { startShowing(ContentMode::maximized); }

    void share(const std::string& service, const std::string& link = webLink,
               const std::string& text = "Tea & cake\n100% é") {
        pageSends("openShare",
                  {{"to", service}, {"link", link}, {"shareElements", Dictionary{{"title", "A+B=?"}, {"text", text}}}});
        // Lets a presentation finish its animation, so that callers can press its buttons or look
        // at it at once.
        host.settle();
    }

    // Empties the desktop's list, so each call covers only what was opened since the one before.
    std::vector<std::string> takeOpenedLinks() { return std::exchange(host.desktop().openedLinks, {}); }

    /// The class of what is presented over the card, or nothing.
    static std::string presented() {
        const auto controller = root().presentedViewController();
        return controller ? controller->className() : "";
    }

    void press(const std::string& title) {
        const auto button = support::findView(*overlay(), title);
        // A failed assertion leaves only this method, not the test that called it.
        ASSERT_NE(button, nullptr) << title;
        host.tap(*button);
        host.settle();
    }
};

class NavigatingHost : public VosketSDKDelegate {
public:
    std::vector<Dictionary> offerings;
    bool overlayWasKey = false;
    std::shared_ptr<UIWindow> overlay;

    void mobileSDKDidTriggerNavigationFor(const std::shared_ptr<VosketOfferingResponse>& offering) override {
        offerings.push_back(offering->originalOffering());
        // Records which window is key during the call itself, because afterwards it would be too
        // late to tell the order. The test has to set overlay before an offering can arrive.
        overlayWasKey = overlay->isKeyWindow();
    }
};

TEST_F(PageRequest, AClickedOfferingGoesToTheHostWhoseWindowIsKeyByThen) {
    const Dictionary lamp{{"name", "Lamp"}};
    const Dictionary click{{"offering", Dictionary{{"offeringContent", lamp}}}};
    // No delegate is set yet. The single lamp expected at the end shows that this click is not
    // kept and delivered later.
    pageSends("offeringClicked", click);

    const auto delegate = std::make_shared<NavigatingHost>();
    delegate->overlay = overlay();
    VosketSDK::setDelegate(delegate);
    // The empty payload holds no offering, so the delegate is not called, but the host's window
    // still has to become key.
    for (const Dictionary& payload : {Dictionary{}, click}) {
        overlay()->makeKeyWindow();
        pageSends("offeringClicked", payload);
        EXPECT_TRUE(host.window()->isKeyWindow());
    }
    EXPECT_THAT(delegate->offerings, ElementsAre(lamp));
    EXPECT_FALSE(delegate->overlayWasKey);
}

TEST_F(PageRequest, DataIsSavedAndTextIsCopiedOnlyWhenThereIsSome) {
    // Posted directly because localStorage stands beside the name here. The next pageSends runs
    // the main queue for both messages, and its event without data must not overwrite what was
    // saved.
    page().post("handler_events", Dictionary{{"name", "storeUserData"}, {"localStorage", R"({"a":"1"})"}});
    pageSends("storeUserData");
    EXPECT_EQ(VPersistenceController::readLocalStorage(), R"({"a":"1"})");

    pageSends("copyToClipboard", {{"text", "$(reboot) é"}});
    // A number is not text, so the clipboard keeps the earlier string, character for character.
    pageSends("copyToClipboard", {{"text", 5}});
    EXPECT_EQ(host.desktop().clipboard, "$(reboot) é");
}

TEST_F(PageRequest, ADirectMessageOpensItsLinkUnlessThatIsLocalOrNoLink) {
    // The desktop could open file links too, so the one below is turned down for its scheme and
    // not for want of a handler.
    host.desktop().schemesWithHandlers = {"https", "file"};
    pageSends("openDMService", {{"serviceName", "other"}, {"link", webLink}});
    for (const char* link : {"", "file:///etc/passwd", webLink}) {
        pageSends("openDMService", {{"serviceName", "whatsapp"}, {"link", link}});
    }
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(webLink));
    EXPECT_EQ(presented(), "");
}

TEST_F(PageRequest, EachServiceGoesToItsHandlerWithItsTextEncoded) {
    host.desktop().schemesWithHandlers = {"https", "whatsapp", "tg", "mailto", "sms"};
    // Reserved characters and the UTF-8 bytes of é are percent-encoded: "A+B=?" becomes
    // A%2BB%3D%3F and é becomes %C3%A9. The line break is %0A here, but %0D%0A in the mail below.
    const std::string message = "sms:?subject=A%2BB%3D%3F&body=Tea%20%26%20cake%0A100%25%20%C3%A9";
    const std::pair<std::string, std::string> routes[] = {
        {"whatsapp", "whatsapp://send?text=Tea%20%26%20cake%0A100%25%20%C3%A9"},
        {"telegram", "tg://msg?text=Tea%20%26%20cake%0A100%25%20%C3%A9"},
        {"messenger", webLink},
        {"facebook", webLink},
        {"email", "mailto:?subject=A%2BB%3D%3F&body=Tea%20%26%20cake%0D%0A100%25%20%C3%A9"},
        {"sms", message},
        {"imessage", message},
    };
    for (const auto& [service, link] : routes) {
        share(service);
        EXPECT_THAT(takeOpenedLinks(), ElementsAre(link)) << service;
        EXPECT_EQ(presented(), "") << service;
        EXPECT_TRUE(tapReachesHost({5, 5})) << service;
    }
}

TEST_F(PageRequest, NoTextKeepsAComposerOpen) {
    host.desktop().schemesWithHandlers = {"mailto", "sms"};
    // The explicit length keeps the zero byte, at which a C string would end. The others are bytes
    // that are not valid UTF-8, and 65536 characters that each need escaping in a URL.
    for (const std::string& text : {std::string("a\0b", 3), std::string("\xFF\xFE"), std::string(1 << 16, '#')}) {
        for (const char* service : {"email", "sms"}) {
            share(service, webLink, text);
            EXPECT_EQ(takeOpenedLinks().size(), 1U);
            EXPECT_EQ(presented(), "");
        }
    }
}

TEST_F(PageRequest, OtherServicesAndMissingLinksComeToNothing) {
    host.desktop().schemesWithHandlers = {"https"};
    for (const char* service : {"clipbord", "", "pigeon"}) {
        share(service);
    }
    // Without a link even email and whatsapp do nothing, although there is a text they could send.
    for (const char* service : {"snapchat", "facebook", "email", "whatsapp"}) {
        share(service, "");
    }
    EXPECT_THAT(takeOpenedLinks(), IsEmpty());
    EXPECT_EQ(presented(), "");
    EXPECT_FALSE(host.desktop().clipboard);
}

TEST_F(PageRequest, WithoutAComposerTheLinkIsOpened) {
    host.desktop().schemesWithHandlers = {"https"};
    // Has to exist before the requests, as it is read for the errors they log.
    const support::LogCapture log;
    share("email");
    share("sms");
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(webLink, webLink));
    EXPECT_THAT(log.messages(VLogger::Level::error, Tag::events()),
                ElementsAre("Mail services are not available", "SMS services are not available"));
}

TEST_F(PageRequest, TheInAppBrowserShowsTheLinkApartFromThePageUntilItIsClosed) {
    // No scheme has a handler here, so whatsapp and telegram end up in the same browser as
    // snapchat.
    for (const char* service : {"snapchat", "whatsapp", "telegram"}) {
        SCOPED_TRACE(service);
        share(service);
        // The card's own page and the browser's. An assertion, because the code below relies on
        // the last page being the browser's.
        ASSERT_EQ(engine.pages().size(), 2U);
        const support::ScriptedPage& browserPage = *engine.pages().back();
        EXPECT_THAT(browserPage.loads, ElementsAre(webLink));
        EXPECT_THAT(browserPage.handlerNames, IsEmpty());
        EXPECT_THAT(browserPage.userScripts, IsEmpty());
        {
            // The block ends this pointer's life before the browser is closed. Held any longer, it
            // would keep the web view alive, and the count of pages could not be relied on to fall
            // to 1.
            const auto browser = support::findView<WKWebView>(*root().presentedViewController()->view());
            // The web view takes all but the top 48 points: 800 - 48 = 752.
            EXPECT_THAT(browser->frame(), isAt({0, 48, 400, 752}));
            EXPECT_NE(browser->configuration().websiteDataStore,
                      support::findView<WKWebView>(card())->configuration().websiteDataStore);
        }
        EXPECT_TRUE(overlay()->isKeyWindow());
        EXPECT_FALSE(tapReachesHost({5, 400}));

        press("Close");
        EXPECT_EQ(engine.pages().size(), 1U);
        EXPECT_TRUE(tapReachesHost({5, 400}));
    }
}

TEST_F(PageRequest, TheInAppBrowserHandsItsLinkToTheDesktop) {
    host.desktop().schemesWithHandlers = {"https"};
    share("snapchat");
    press("Open in Browser");
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(webLink));
    EXPECT_EQ(presented(), "");
}

TEST_F(PageRequest, ALinkThatCannotOrMustNotBeOpenedGivesAnAlertThatCanBeClosed) {
    // The first three schemes have handlers, so those links are refused for what they are,
    // whatever the case of their letters. Nothing handles ftp, which covers a link that cannot be
    // opened.
    host.desktop().schemesWithHandlers = {"file", "javascript", "data"};
    for (const char* link : {"file:///etc/passwd", "FILE:///etc/passwd", "javascript:alert(1)", "data:text/html,x",
                             "ftp://shop.example"}) {
        for (const char* service : {"snapchat", "whatsapp", "facebook", "email"}) {
            SCOPED_TRACE(testing::Message() << service << ' ' << link);
            share(service, link);
            ASSERT_EQ(presented(), "UIAlertController");
            EXPECT_EQ(root().presentedViewController()->title(), "Not supported");
            EXPECT_FALSE(tapReachesHost({5, 5}));
            press("OK");
            EXPECT_TRUE(tapReachesHost({5, 5}));
        }
    }
    EXPECT_THAT(takeOpenedLinks(), IsEmpty());
    EXPECT_EQ(engine.pages().size(), 1U);
}

TEST_F(PageRequest, WhatIsPresentedStaysAloneAndDoesNotBlockTheHostOnceThePageLeaves) {
    // Without a handler for https this gives an alert. The browser asked for next cannot be
    // presented over it, which the platform logs; taking that line keeps the destructor's check
    // from failing.
    share("facebook");
    share("snapchat");
    EXPECT_EQ(presented(), "UIAlertController");
    EXPECT_THAT(takePlatformLog(), ElementsAre(testing::HasSubstr("cannot present")));

    pageSends("leave");
    // The middle of the screen, which the maximised card covered until the page left.
    EXPECT_TRUE(tapReachesHost({200, 400}));
}

} // namespace
} // namespace vosket
