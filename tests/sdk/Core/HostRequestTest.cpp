#include "sdk/public/VosketDeepLink.hpp"
#include "tests/sdk/Core/Doubles.hpp"
#include "tests/support/LogCapture.hpp"

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Names = VosketNotifications;

class HostRequest : public ManagerTest {
protected:
    Listener minimizations{Names::userTriggerMinimizeNotification()};
};

TEST_F(HostRequest, ToHideShowOrMinimizeIsDroppedUntilTheFirstDisplay) {
    const auto requestAll = [] {
        VosketSDK::hideDisplay();
        VosketSDK::showDisplay();
        VosketSDK::minimizeDisplay();
    };
    requestAll();
    EXPECT_THAT(presentation->takeCalls(), IsEmpty());
    completeFirstDisplay();
    waitForInteractionQueue();
    support::drainMainQueue();
    EXPECT_EQ(minimizations.count(), 0);

    requestAll();
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("hide screen", "show screen"));
    EXPECT_EQ(minimizations.count(), 1);
}

TEST_F(HostRequest, ToMinimizeIsAlwaysPostedOnTheMainThread) {
    completeFirstDisplay();
    onAnotherThread(VosketSDK::minimizeDisplay);
    manager.queue()->setSuspended(true);
    VosketSDK::minimizeDisplay();
    support::drainMainQueue();
    EXPECT_EQ(minimizations.count(), 1);

    manager.queue()->setSuspended(false);
    ASSERT_TRUE(support::waitUntil([this] { return minimizations.count() == 2; }));
    EXPECT_THAT(minimizations.heard(), testing::Each(testing::Field(&Listener::Heard::onMainThread, true)));
}

TEST_F(HostRequest, ToEditTheScreenListsCountsBeforeTheStart) {
    VosketSDK::appendWithWhiteList("A");
    VosketSDK::removeWithWhiteList("B");
    VosketSDK::appendWithBlackList("C");
    VosketSDK::removeWithBlackList("");
    VosketSDK::clearScreensBlackList();
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("+white A", "-white B", "+black C", "-black ", "clear black"));
}

TEST_F(HostRequest, AboutScreensMovesFromAnotherThreadToTheMainThreadInOrder) {
    completeFirstDisplay();
    onAnotherThread([] {
        VosketSDK::appendWithWhiteList("A");
        VosketSDK::removeWithWhiteList("B");
        VosketSDK::hideDisplay();
        VosketSDK::appendWithBlackList("C");
        VosketSDK::removeWithBlackList("D");
        VosketSDK::clearScreensBlackList();
        VosketSDK::showDisplay();
    });
    support::drainMainQueue();
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("+white A", "-white B", "hide screen", "+black C", "-black D",
                                                       "clear black", "show screen"));
}

URL link(const std::string& query) {
    return URL::fromString("https://shop.example/item" + query).value();
}

URL invitation(const std::string& value) {
    return link(std::string("?") + invitationQueryItemName + '=' + value);
}

NSUserActivity browsing(std::optional<URL> url) {
    return {NSUserActivityTypeBrowsingWeb, std::move(url)};
}

class DeepLink : public ManagerTest {
protected:
    bool connect(const UIScene::ConnectionOptions& options) { return VosketSDK::sceneWillConnect(*scene, {}, options); }
    bool open(const std::vector<UIOpenURLContext>& links) { return VosketSDK::sceneOpenURLContexts(*scene, links); }
    bool resume(const NSUserActivity& activity) { return VosketSDK::sceneContinue(*scene, activity); }

    std::shared_ptr<UIScene> scene = make<UIScene>();
};

TEST_F(DeepLink, IsAURLWhoseQueryHasTheInvitationItem) {
    const std::pair<const char*, bool> cases[] = {
        {"?a=1&vosket_invitation=x&b=2", true}, {"?vosket_invitation=", true},
        {"?vosket_invitation", true},           {"", false},
        {"?Vosket_Invitation=x", false},        {"?vosket_invitation2=x", false},
        {"?a=vosket_invitation", false},        {"?a=1%26vosket_invitation=x", false},
        {"#?vosket_invitation=x", false},
    };
    for (const auto& [query, expected] : cases) {
        EXPECT_EQ(open({{link(query)}}), expected) << query;
    }
}

TEST_F(DeepLink, IsLookedForOnlyInTheFirstContextAndInTheFirstActivityIfThatIsBrowsing) {
    const support::LogCapture log;
    EXPECT_FALSE(connect({}));
    EXPECT_FALSE(connect({.userActivities = {{"editing", invitation("x")}}}));
    EXPECT_FALSE(connect({.userActivities = {browsing(link("")), browsing(invitation("x"))}}));
    EXPECT_FALSE(open({}));
    EXPECT_FALSE(open({{link("")}, {invitation("x")}}));
    EXPECT_FALSE(resume(browsing(std::nullopt)));
    EXPECT_FALSE(resume({"editing", invitation("x")}));
    EXPECT_EQ(manager.queue()->operationCount(), 0);
    EXPECT_THAT(log.records(), IsEmpty());
}

TEST_F(DeepLink, WaitsWithTheReportsForTheFirstDisplayAndKeepsItsPlace) {
    const auto launch = Names::mobileSDKDidLaunchFromDeeplinkNotification();
    const auto activate = Names::mobileSDKDidActivateFromDeeplinkNotification();
    const auto report = Names::userReportTransactionNotification();
    const Listener listener{launch, activate, report};
    const support::LogCapture log;
    const auto transaction = make<VosketTransactionRequest>();

    EXPECT_TRUE(connect({{browsing(invitation("1"))}, {{invitation("unused")}}}));
    EXPECT_TRUE(connect({{browsing(link(""))}, {{invitation("2")}}}));
    VosketSDK::report(transaction);
    VosketSDK::report(nullptr);
    EXPECT_TRUE(open({{invitation("3")}}));
    EXPECT_TRUE(resume(browsing(invitation("4"))));
    EXPECT_EQ(manager.queue()->operationCount(), 5);
    EXPECT_THAT(
        log.messages(VLogger::Level::debug, Tag::general()),
        ElementsAre("Universial Link Open at SceneDelegate on App Start ::::::: " + invitation("1").absoluteString(),
                    StartsWith("Deeplink Link Open at SceneDelegate on App Start ::::::: "),
                    StartsWith("Deeplink Open at SceneDelegate on App Pause ::::::: "),
                    "Universial Link Open at SceneDelegate on App Pause  ::::::: " + invitation("4").absoluteString()));

    completeFirstDisplay();
    waitForInteractionQueue();
    std::vector<std::pair<NotificationName, std::optional<URL>>> posted;
    for (const auto& heard : listener.heard()) {
        const URL* url = std::any_cast<URL>(&heard.object);
        posted.emplace_back(heard.name, url != nullptr ? std::optional(*url) : std::nullopt);
    }
    using testing::Pair;
    ASSERT_THAT(posted,
                ElementsAre(Pair(launch, invitation("1")), Pair(launch, invitation("2")), Pair(report, std::nullopt),
                            Pair(activate, invitation("3")), Pair(activate, invitation("4"))));
    EXPECT_EQ(unboxed<VosketTransactionRequest>(listener.heard()[2].object), transaction);
}

} // namespace
} // namespace vosket
