#include "platform/UI/UIWindow.hpp"
#include "platform/Web/WKWebView.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationController.hpp"
#include "sdk/internal/Systems/Presentation/UI/Presentation/Fade.hpp"
#include "tests/sdk/Presentation/OverlayFixture.hpp"
#include "tests/support/Waiting.hpp"

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Checkout : public UIViewController {};

class DisplayState : public OverlayFixture {
protected:
    AnimationCompletion record() {
        return [this](bool finished) { completions.push_back(finished); };
    }

    std::vector<bool> completions;
};

TEST_F(DisplayState, ATapOnTheButtonOpensThePageWhichTheUserThenMinimisesAndDrags) {
    start();
    EXPECT_EQ(page().loads.size(), 1U);
    EXPECT_EQ(overlay()->alpha(), 0);
    EXPECT_TRUE(isAtRest());

    host.tap(*shop->button);
    host.settle();
    EXPECT_THAT(takeScripts(), ElementsAre(HasSubstr("Lamp")));
    EXPECT_EQ(overlay()->alpha(), 1);
    EXPECT_THAT(card().frame(), isAt(maximizedFrame));
    const auto webView = support::findView<WKWebView>(card());
    EXPECT_THAT(webView->convertTo(webView->bounds(), nullptr), isAt({20, 94, 360, 656}));
    EXPECT_EQ(overlay()->hitTest({200, 400}, nullptr), webView);
    EXPECT_TRUE(isAtRest());

    host.tap(*card().maximizedView()->actionControl());
    EXPECT_THAT(takeScripts(), ElementsAre("trigger_toggle_event();"));
    pageSends("minimize");
    host.settle();
    EXPECT_THAT(card().frame(), isAt(minimizedFrame));

    host.drag({60, 730}, {200, 400});
    host.settle();
    EXPECT_THAT(card().frame(), isAt({150, 370, 100, 60}));
    EXPECT_THAT(takeScripts(), IsEmpty());
    EXPECT_TRUE(host.window()->isKeyWindow());
    EXPECT_TRUE(isAtRest());
}

TEST_F(DisplayState, ABurstOfTogglesEndsOnTheLastFaceWithNothingLeftRunning) {
    startShowing(ContentMode::minimized);
    // Each burst starts with maximize, and the odd ones end with it.
    for (const int count : {1, 2, 501, 1000}) {
        for (int index = 0; index < count; ++index) {
            pageSends(index % 2 == 0 ? "maximize" : "minimize");
        }
        host.advance(fadeDuration + 0.001);
        EXPECT_TRUE(isAtRest()) << count;
        const bool isMaximized = count % 2 == 1;
        EXPECT_EQ(root().containerState(), isMaximized ? ContentMode::maximized : ContentMode::minimized);
        EXPECT_EQ(card().maximizedView()->presentationAlpha(), isMaximized ? 1 : 0) << count;
        EXPECT_EQ(card().minimizedView()->presentationAlpha(), isMaximized ? 0 : 1) << count;
        EXPECT_THAT(card().frame(), isAt(isMaximized ? maximizedFrame : minimizedFrame));
    }
}

TEST_F(DisplayState, NothingIsDisplayedBeforeTheHostHasAKeyWindow) {
    MobileSDKManager::shared().activate("key");
    presentation().triggerInitialDisplay();
    presentation().triggerMinimizedDisplay(record());
    presentation().triggerMaximizedDisplay(record());
    presentation().triggerHiddenDisplay(record());

    EXPECT_THAT(completions, ElementsAre(false));
    host.settle();
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_EQ(presentation().presentationState(), State::none);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(DisplayState, TheWindowIsBuiltOnceBetweenItsTwoNotificationsAndNotWithoutASession) {
    std::vector<State> statesSeen;
    for (const char* name : {VPresentationController::willPresentContentInHiddenStateNotification,
                             VPresentationController::didPresentContentInHiddenStateNotification}) {
        v_addObserver(*NSNotificationCenter::defaultCenter(), name, nullptr,
                      [&](const Notification&) { statesSeen.push_back(presentation().presentationState()); });
    }
    host.launch(shop);
    presentation().triggerInitialDisplay();
    EXPECT_EQ(overlay(), nullptr);

    MobileSDKManager::shared().activate("key");
    host.settle();
    presentation().triggerInitialDisplay();

    EXPECT_THAT(statesSeen, ElementsAre(State::none, State::hidden));
    EXPECT_EQ(engine.pages().size(), 1U);
    EXPECT_EQ(overlay()->windowLevel(), UIWindowLevelAlert);
    EXPECT_FALSE(overlay()->isHidden());
    EXPECT_EQ(overlay()->alpha(), 0);
}

TEST_F(DisplayState, IsShownWhenTheFadeEndsAndHiddenWhenItStarts) {
    start();
    presentation().triggerMaximizedDisplay(record());
    host.advance(0.26);
    EXPECT_NEAR(overlay()->presentationAlpha(), 0.5, 0.01);
    host.advance(0.24);
    EXPECT_EQ(presentation().presentationState(), State::hidden);
    EXPECT_FALSE(presentation().shouldDisplayContentInCurrentScreen());
    host.advance(0.01);
    EXPECT_TRUE(presentation().shouldDisplayContentInCurrentScreen());
    EXPECT_THAT(completions, ElementsAre(true));

    pageSends("leave");
    EXPECT_EQ(presentation().presentationState(), State::hidden);
    host.advance(0.151);
    EXPECT_NEAR(overlay()->presentationAlpha(), 0.5, 0.01);
    host.advance(0.15);
    EXPECT_NEAR(overlay()->presentationAlpha(), 0, 1e-6);
    EXPECT_EQ(root().containerState(), ContentMode::maximized);
}

TEST_F(DisplayState, WhileShownOnlyTheMinimisedDisplayChangesTheCard) {
    startShowing(ContentMode::minimized);
    presentation().triggerMaximizedDisplay(record());
    EXPECT_THAT(completions, ElementsAre(true));
    pageSends("presentUI", {{"mode", "maximized"}});
    EXPECT_EQ(root().containerState(), ContentMode::minimized);
    EXPECT_TRUE(isAtRest());

    pageSends("maximize");
    pageSends("presentUI", {{"mode", "minimized"}});
    EXPECT_EQ(root().containerState(), ContentMode::maximized);

    presentation().triggerMinimizedDisplay(record());
    host.settle();
    EXPECT_THAT(card().frame(), isAt(minimizedFrame));
    EXPECT_THAT(completions, ElementsAre(true, true));
}

TEST_F(DisplayState, LeavingDuringTheShowFadeLeavesItHiddenAndAbleToOpenAgain) {
    start();
    presentation().triggerMaximizedDisplay(record());
    host.advance(0.2);
    pageSends("leave");
    host.settle();
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_EQ(presentation().presentationState(), State::hidden);
    EXPECT_EQ(overlay()->alpha(), 0);

    host.tap(*shop->button);
    host.advance(0.2);
    pageSends("leave");
    pageSends("presentUI", {{"mode", "minimized"}});
    host.settle();
    EXPECT_EQ(presentation().presentationState(), State::shown);
    EXPECT_EQ(overlay()->alpha(), 1);
}

TEST_F(DisplayState, FadesWithTheHostsScreensAndIgnoresNoticesThatDoNotFit) {
    const auto navigation = make<UINavigationController>(shop);
    hostRoot = navigation;
    VosketSDK::appendWithWhiteList("ShopScreen");
    startShowing(ContentMode::minimized);
    auto& center = *NSNotificationCenter::defaultCenter();

    v_post(center, VosketNotifications::mobileSDKHideInternalContentNotification(), false);
    EXPECT_EQ(overlay()->alpha(), 1);

    navigation->pushViewController(make<Checkout>(), false);
    host.advance(0.15);
    EXPECT_NEAR(overlay()->presentationAlpha(), 0.5, 0.01);
    v_post(center, VosketNotifications::mobileSDKShowInternalContentNotification(), true);
    host.settle();
    EXPECT_EQ(overlay()->alpha(), 0);

    VosketSDK::showDisplay();
    v_post(center, VosketNotifications::mobileSDKShowInternalContentNotification(), false);
    v_post(center, VosketNotifications::mobileSDKShowInternalContentNotification());
    EXPECT_EQ(overlay()->alpha(), 0);

    navigation->popViewController(true);
    host.settle();
    EXPECT_EQ(overlay()->alpha(), 1);
    EXPECT_THAT(card().frame(), isAt(minimizedFrame));
}

TEST_F(DisplayState, TouchesOutsideTheCardReachTheHostAlsoWhileItIsDimmed) {
    startShowing(ContentMode::maximized);
    ASSERT_EQ(root().dimmingBackgroundView()->alpha(), 1);
    for (const CGPoint outside : {CGPoint{19, 400}, {380, 400}, {200, 49}, {200, 750}}) {
        EXPECT_TRUE(tapReachesHost(outside)) << outside;
    }
    for (const CGPoint inside : {CGPoint{20, 400}, {379, 400}, {200, 50}, {200, 749}}) {
        EXPECT_FALSE(tapReachesHost(inside)) << inside;
    }
    EXPECT_THAT(takeScripts(), IsEmpty());

    pageSends("leave");
    EXPECT_TRUE(tapReachesHost({200, 400}));
}

TEST_F(DisplayState, TapsAndTheHostsRequestOnlyAskThePageToToggleAndOnlyWhileTheContentMayShow) {
    startShowing(ContentMode::minimized);
    VosketSDK::minimizeDisplay();
    EXPECT_THAT(takeScripts(), IsEmpty());
    host.tap(card());
    EXPECT_THAT(takeScripts(), ElementsAre("trigger_toggle_event();"));
    EXPECT_EQ(root().containerState(), ContentMode::minimized);

    pageSends("maximize");
    VosketSDK::minimizeDisplay();
    EXPECT_THAT(takeScripts(), ElementsAre("trigger_toggle_event();"));
    EXPECT_EQ(root().containerState(), ContentMode::maximized);

    VosketSDK::hideDisplay();
    VosketSDK::minimizeDisplay();
    host.tap(*card().maximizedView()->actionControl());
    EXPECT_THAT(takeScripts(), IsEmpty());
}

TEST_F(DisplayState, CallsIntoThePageWaitInOrderForItsSessionWhichIsAnnouncedOnce) {
    launch();
    auto& center = *NSNotificationCenter::defaultCenter();
    std::vector<std::size_t> scriptsWhenReady;
    v_addObserver(center, VosketNotifications::mobileSDKContentReadyNotification(), nullptr,
                  [&](const Notification&) { scriptsWhenReady.push_back(page().scripts.size()); });
    v_post(center, VosketNotifications::userReportTransactionNotification(),
           boxed(make<VosketTransactionRequest>(Dictionary{{"order", "first"}})));
    v_post(center, VosketNotifications::userClickAddOfferingNotification(), std::string("no request"));
    v_post(center, VosketNotifications::mobileSDKDidLaunchFromDeeplinkNotification(),
           URL::fromString("shop://open?a=second").value());
    v_post(center, VosketNotifications::mobileSDKDidActivateFromDeeplinkNotification(),
           URL::fromString("shop://open?a=third").value());
    EXPECT_THAT(takeScripts(), IsEmpty());
    EXPECT_THAT(scriptsWhenReady, IsEmpty());

    pageSends("vosketInitiated");
    pageSends("vosketInitiated");
    ASSERT_TRUE(support::waitUntil([&] { return page().scripts.size() >= 3; }));
    EXPECT_THAT(takeScripts(), ElementsAre(HasSubstr("first"), HasSubstr("second"), HasSubstr("third")));
    EXPECT_THAT(scriptsWhenReady, ElementsAre(0));
}

TEST_F(DisplayState, ThePageIsAskedToSaveWhenTheSceneDeactivatesAndWhenItGoesToTheBackground) {
    start();
    host.lifeCycle().deactivate();
    EXPECT_THAT(takeScripts(), ElementsAre("trigger_store_user_data();"));
    host.lifeCycle().enterBackground();
    EXPECT_THAT(takeScripts(), ElementsAre("trigger_store_user_data();"));
}

} // namespace
} // namespace vosket
