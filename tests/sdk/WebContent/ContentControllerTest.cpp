#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebController.hpp"
#include "sdk/internal/Systems/WebContent/UI/VDisplayView.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"
#include "sdk/internal/WebConstants/WebRequest.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"
#include "tests/support/FrameworkCopy.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/RecordingContentDelegate.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/URLs.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <future>

namespace vosket {
namespace {

using Level = VLogger::Level;
using WebRequest = MobileSDKConstants::WebRequest;
using namespace testing;
using platform::Value;

constexpr const char* contentURL = "https://shop.test:8443/page?api_key=key&locale=en_GB";

using support::url;

class ContentControllerTest : public Test {
protected:
    ContentControllerTest() { support::FrameworkCopy::ofThisProcess().setContent("shop.test:8443", "/page"); }

    support::ScriptedPage& start() {
        controller.reset();
        controller =
            make<VosketContentController>(make<VSessionConfiguration>("key", "en_GB", VSDKSettings::fallback()));
        controller->setDelegate(delegate);
        // As if the content had been loaded.
        engine.page().documentOrigin = "https://shop.test:8443";
        return engine.page();
    }

    support::ScriptedWebEngine& engine = support::ScriptedWebEngine::install();
    support::LogCapture log;
    std::shared_ptr<support::RecordingContentDelegate> delegate = std::make_shared<support::RecordingContentDelegate>();
    const std::shared_ptr<UIView> container = make<UIView>(CGRect{0, 0, 300, 500});
    std::shared_ptr<VosketContentController> controller;
};

TEST_F(ContentControllerTest, LoadsAtEachDisplayAndFillsTheFirstContainer) {
    const auto& page = start();
    EXPECT_THAT(page.loads, IsEmpty());
    EXPECT_TRUE(page.settings.isInspectable);

    controller->display(*container);
    container->layoutIfNeeded();
    EXPECT_EQ(controller->webContent()->convertTo(controller->webContent()->bounds(), container.get()),
              container->bounds());

    const auto other = make<UIView>();
    controller->display(*other);
    EXPECT_EQ(controller->displayView()->superview(), container);
    EXPECT_EQ(controller->containerView(), other);
    EXPECT_THAT(container->constraints(), SizeIs(5));
    EXPECT_THAT(page.loads, ElementsAre(contentURL, contentURL));
    EXPECT_EQ(page.stops, 2);
}

TEST_F(ContentControllerTest, AfterARemovalItFitsTheNextContainerWithAWeakWishForItsHeight) {
    const auto& page = start();
    controller->display(*container);
    controller->remove(*container);
    EXPECT_FALSE(controller->isContentDisplayed());
    EXPECT_EQ(controller->containerView(), nullptr);
    EXPECT_EQ(page.stops, 1) << "The page keeps running";

    const auto other = make<UIView>(CGRect{0, 0, 80, 90});
    controller->display(*other);
    controller->displayView()->setDisplayHeight(10);
    controller->displayView()->setDisplayWidth(10);
    other->layoutIfNeeded();
    EXPECT_EQ(controller->displayView()->frame(), (CGRect{0, 0, 80, 100}));
    EXPECT_THAT(container->constraints(), IsEmpty());
}

TEST_F(ContentControllerTest, WithoutAContentURLItLogsOneErrorAndLoadsNothing) {
    support::FrameworkCopy::ofThisProcess().setContent("shop.test", "no-leading-slash");
    VPersistenceController::writeLocalStorage(dataFromText("{}"));
    const auto& page = start();
    controller->display(*container);

    EXPECT_THAT(log.records(), Contains(Field(&support::LogRecord::level, Level::error)).Times(1));
    EXPECT_THAT(page.loads, IsEmpty());
    EXPECT_THAT(page.userScripts, Not(Contains(Field(&WKUserScript::source, HasSubstr("loadUserData(")))));
}

TEST_F(ContentControllerTest, ReportsLoadsAndReloadsOnlyWhenAsked) {
    auto& page = start();
    controller->display(*container);
    page.finishLoading();
    EXPECT_THAT(controller->context(), FieldsAre(true, "", true));

    auto refresh = std::async(std::launch::async, [&] { controller->refreshContent(); });
    ASSERT_TRUE(support::waitUntil([&] { return page.loads.size() == 2; }));
    refresh.get();

    page.failLoading(/*wasCommitted=*/false);
    page.failLoading(/*wasCommitted=*/true);
    EXPECT_THAT(controller->context(), FieldsAre(false, "", false));
    EXPECT_THAT(delegate->loads, ElementsAre("finished key", "failed key"));
    EXPECT_THAT(page.loads, SizeIs(2));
}

TEST_F(ContentControllerTest, EachEventReachesItsOwnMethod) {
    auto& page = start();
    const std::pair<const char*, const char*> cases[] = {
        {"vosketInitiated", "DidInitiate"},
        {"loaded", "DidLoadVosket"},
        {"minimize", "DidToggleMinimizedState"},
        {"maximize", "DidToggleMaximizedState"},
        {"leave", "DidTriggerLeave"},
        {"offeringClicked", "DidClick"},
        {"showSnackbar", "WillShow"},
        {"storeUserData", "TriggerStore"},
        {"presentUI", "TriggerPresentUI"},
        {"openShare", "TriggerOpenShare"},
        {"copyToClipboard", "TriggerClipboard"},
        {"openDMService", "TriggerDMService"},
    };
    const Dictionary payload{{"n", 1}};
    for (const auto& [name, method] : cases) {
        page.post("handler_events", Dictionary{{"name", name}, {"payload", payload}, {"localStorage", "{}"}});
        EXPECT_THAT(std::exchange(delegate->calls, {}), ElementsAre(method));
        const std::string line = std::string("Event named: ") + name;
        EXPECT_TRUE(
            log.contains(Level::info, Tag::network(), line + ", with payload: " + Value(payload).description()));
        EXPECT_TRUE(log.contains(Level::verbose, Tag::general(), line));
    }
}

TEST_F(ContentControllerTest, WhatIsNoEventReachesNoDelegate) {
    auto& page = start();
    log.clear();
    page.post("handler_events", "leave");
    page.postEvent("unheardOf");
    page.post("handler_bridge", Dictionary{{"name", "leave"}});
    EXPECT_THAT(log.records(), IsEmpty());

    const Value dictionary = Dictionary{{"name", "leave"}};
    page.post("handler_logging", "as it \"stands\"");
    page.post("handler_logging", dictionary);
    EXPECT_THAT(log.messages(Level::debug, Tag::webconsole()),
                ElementsAre("as it \"stands\"", dictionary.description()));

    page.postEvent("storeUserData");
    EXPECT_TRUE(log.contains(Level::verbose, Tag::general(), "Event named: storeUserData"));
    EXPECT_THAT(delegate->calls, IsEmpty());
}

TEST_F(ContentControllerTest, OnlyALongBodyThatIsHeardIsReadAhead) {
    auto& page = start();
    const std::string longText = '"' + std::string(platform::ScriptMessageIntake::longBody, 'x') + '"';
    const std::string longEvent = R"({"name":"leave","payload":{"text":)" + longText + "}}";
    const auto level = v_logger().outputLevel();
    v_logger().setOutputLevel(Level::info);
    page.postJSON({{"handler_logging", longText}});
    page.documentOrigin = "https://shop.test:8444";
    page.postJSON({{"handler_events", longEvent}});
    page.documentOrigin = "https://shop.test:8443";
    page.postEvent("minimize");
    // Nothing waited for a worker to read what nobody reads.
    EXPECT_THAT(delegate->calls, ElementsAre("DidToggleMinimizedState"));

    v_logger().setOutputLevel(level);
    page.postJSON({{"handler_logging", longText}});
    page.postEvent("maximize");
    EXPECT_THAT(delegate->calls, ElementsAre("DidToggleMinimizedState"));
    ASSERT_TRUE(support::waitUntil([&] { return delegate->calls.size() == 2; }));
    EXPECT_EQ(log.messages(Level::debug, Tag::webconsole()).size(), 1);
}

TEST_F(ContentControllerTest, AllowsOnlyHTTPResponsesAndCopiesTheirCookies) {
    auto& page = start();
    EXPECT_EQ(page.respond({.url = url("file:///etc/passwd")}), WKNavigationResponsePolicy::cancel);
    EXPECT_EQ(page.respond({.http = URLResponse::HTTP{200, {{"Set-Cookie", "a=b"}}}}),
              WKNavigationResponsePolicy::cancel);
    EXPECT_EQ(page.respond({url(contentURL), URLResponse::HTTP{500, {{"Set-Cookie", "id=secret"}}}}),
              WKNavigationResponsePolicy::allow);

    EXPECT_THAT(engine.cookies, ElementsAre(Field(&HTTPCookie::value, "secret")));
    EXPECT_THAT(log.messages(Level::verbose, Tag::network()),
                ElementsAre(AllOf(StartsWith("Allow navigationResponse for "), HasSubstr("shop.test"),
                                  Not(HasSubstr("api_key")), Not(HasSubstr("secret")))));
}

TEST_F(ContentControllerTest, CommandsBecomeCallsWithJSONArguments) {
    const auto& page = start();
    const auto offering = make<VosketOfferingRequest>(Dictionary{{"id", 1}}, Dictionary{});
    const auto transaction = make<VosketTransactionRequest>(Dictionary{{"apiKey", "own"}});
    controller->triggerToggleState();
    controller->triggerSaveUserData();
    controller->triggerAddOffering(*offering);
    controller->triggerTransaction(*transaction);
    controller->triggerUpdateParameters(url("shop://open"));

    const auto inContent = [](const std::string& command) {
        return "if (location.origin === \"https://shop.test:8443\") { " + command + " }";
    };
    EXPECT_THAT(page.scripts,
                ElementsAre(inContent("trigger_toggle_event();"), inContent("trigger_store_user_data();"),
                            inContent("vskApp.addOffering(" + offering->encode().value() + ");"),
                            inContent("trigger_report_transaction(" + transaction->encode().value() + ");"),
                            inContent("vskApp.setParameters({});")));
    EXPECT_EQ(WebRequest::commandReadUIState(), "vskApp.getUIState();");
}

TEST_F(ContentControllerTest, WhatJSONCannotCarryIsNotSent) {
    const auto& page = start();
    const Dictionary infinite{{"price", INFINITY}, {"apiKey", "own"}};
    controller->triggerAddOffering(*make<VosketOfferingRequest>(infinite, Dictionary{}));
    controller->triggerTransaction(*make<VosketTransactionRequest>(infinite));
    controller->triggerUpdateParameters(url("shop://open?name=%FF"));
    support::drainMainQueue();

    EXPECT_THAT(page.scripts, IsEmpty());
    EXPECT_THAT(delegate->answers, IsEmpty());
}

TEST_F(ContentControllerTest, TheAnswerToAnOfferingComesWithTheRequestAsItWasSent) {
    using enum AddOfferingResponse;
    auto& page = start();
    const std::pair<std::optional<Value>, AddOfferingResponse> cases[] = {
        {"new-session", newSession}, {"adding", adding}, {"duplicate", duplicate}, {"ADDING", error},
        {" adding", error},          {1, error},         {std::nullopt, error},
    };
    for (const auto& [result, expected] : cases) {
        const auto request = make<VosketOfferingRequest>(Dictionary{{"id", 1}}, Dictionary{});
        controller->triggerAddOffering(*request);
        request->setOriginalOffering({});
        page.answer(result);
        EXPECT_THAT(std::exchange(delegate->answers, {}), ElementsAre(expected));
    }
    EXPECT_THAT(delegate->answeredOfferings, Each(Dictionary{{"id", 1}}));

    EXPECT_EQ(addOfferingResponseFromRawValue(3), error);
    EXPECT_EQ(addOfferingResponseFromRawValue(4), std::nullopt);
    EXPECT_EQ(addOfferingResponseFromRawValue(-1), std::nullopt);
}

TEST_F(ContentControllerTest, SavedDataIsInstalledLastForTheFirstDocumentOfTheContentOrigin) {
    const WKUserScript viewport{WebRequest::disableZoomScale(), WKUserScriptInjectionTime::atDocumentEnd};
    EXPECT_THAT(start().userScripts, ElementsAre(_, _, _, _, viewport));

    VPersistenceController::writeLocalStorage(dataFromText("{}"));
    const WKUserScript savedData{.source = WebRequest::loadUserData("{}"),
                                 .isForMainFrameOnly = true,
                                 .onlyForOrigin = "https://shop.test:8443",
                                 .isForFirstDocumentOnly = true};
    auto& page = start();
    EXPECT_THAT(page.userScripts, ElementsAre(_, _, _, _, viewport, savedData));
    EXPECT_THAT(viewport.source, SizeIs(232));

    page.runFirstDocumentScript(savedData);
    EXPECT_THAT(page.userScripts, ElementsAre(_, _, _, _, viewport));
    controller->webContent()->configuration().userContentController->add(nullptr, "late");
    EXPECT_THAT(page.userScripts, SizeIs(5)) << "Nothing brings it back";
}

TEST_F(ContentControllerTest, ItsEndSilencesAPageThatOutlivesIt) {
    auto& page = start();
    controller->display(*container);
    controller->triggerAddOffering(*make<VosketOfferingRequest>());
    controller.reset();

    EXPECT_EQ(page.stops, 2);
    EXPECT_THAT(page.handlerNames, IsEmpty());
    EXPECT_THAT(log.messages(Level::debug, Tag::dealloc()),
                IsSupersetOf({"VosketContentController was deallocated", "VWebController was deallocated",
                              "VWebViewLeakAvoider was deallocated"}));
    page.postEvent("leave");
    page.answer("adding");
    page.finishLoading();
    EXPECT_THAT(delegate->calls, IsEmpty());
    EXPECT_THAT(delegate->answers, IsEmpty());
}

TEST_F(ContentControllerTest, DelegatesAreNotKeptAlive) {
    auto& page = start();
    delegate.reset();
    EXPECT_EQ(controller->delegate(), nullptr);
    page.postEvent("leave");

    const auto orphan = make<VWebController>(std::weak_ptr<VWebControllerDelegate>());
    orphan->webViewDidFinish(*controller->webContent());
    EXPECT_THAT(log.messages(Level::error, Tag::network()), ElementsAre("Failed to locate a delegate object"));
}

} // namespace
} // namespace vosket
