#include "platform/UI/UINavigationController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/InitProvider/MobileSDKInitProvider.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationControllerProtocol.hpp"
#include "sdk/public/VosketMobileSDK.hpp"
#include "tests/support/HeadlessHost.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using testing::ElementsAre;

class Home : public UIViewController {};
class Cart : public UIViewController {};
class Login : public UIViewController {};

/// A host with the SDK in it, and what the SDK posts about the host's screens.
class ScreenDecision : public testing::Test {
protected:
    ScreenDecision() {
        autoRunFrameworkInitializetion();
        observe(VosketNotifications::mobileSDKShowInternalContentNotification(), true);
        observe(VosketNotifications::mobileSDKHideInternalContentNotification(), false);
    }

    void observe(NotificationName name, bool shows) {
        v_addObserver(*NSNotificationCenter::defaultCenter(), std::move(name), nullptr,
                      [this, shows](const Notification& notification) {
                          EXPECT_EQ(std::any_cast<bool>(notification.object), shows);
                          posts += shows ? '+' : '-';
                      });
    }

    /// A plus for each notice to show the content, and a minus for each to hide it.
    std::string takePosts() {
        host.settle();
        return std::exchange(posts, {});
    }

    void completeFirstDisplay() {
        host.launch(navigation);
        MobileSDKManager::shared().activate("key");
        engine.page().postEvent("vosketInitiated");
        EXPECT_TRUE(support::waitUntil([this] {
            host.settle();
            return MobileSDKManager::shared().publicUIActive();
        }));
        takePosts();
    }

    static VScreenControllerProtocol& screens() {
        return MobileSDKManager::shared().presentation()->screenController();
    }

    support::HeadlessHost host;
    support::ScriptedWebEngine& engine = support::ScriptedWebEngine::install();
    std::shared_ptr<UINavigationController> navigation = make<UINavigationController>(make<Home>());
    std::string posts;
};

struct Row {
    const char* name;
    std::vector<std::string> whitelist;
    std::vector<std::string> blacklist;
    /// For Home, Cart, Login, Cart and Home.
    std::string posts;
};

class ScreenLists : public ScreenDecision, public testing::WithParamInterface<Row> {};

TEST_P(ScreenLists, DecideEachScreenThatIsPushedPresentedOrUncovered) {
    std::ranges::for_each(GetParam().whitelist, VosketSDK::appendWithWhiteList);
    std::ranges::for_each(GetParam().blacklist, VosketSDK::appendWithBlackList);
    const support::LogCapture log;

    host.launch(navigation);
    navigation->pushViewController(make<Cart>(), true);
    host.settle();
    navigation->present(make<Login>(), true);
    host.settle();
    navigation->dismiss(true);
    host.settle();
    navigation->popViewController(true);

    EXPECT_EQ(takePosts(), GetParam().posts);
    EXPECT_THAT(log.messages(VLogger::Level::alert, Tag::screen_change()),
                ElementsAre(",Home", "Home,Cart", "Cart,Login", "Login,Cart", "Cart,Home"));
}

INSTANTIATE_TEST_SUITE_P(ScreenDecision, ScreenLists,
                         testing::Values(Row{"None", {}, {}, "+++++"}, Row{"Whitelist", {"Cart"}, {}, "-+-+-"},
                                         Row{"Both", {"Home", "Cart"}, {"Cart", "Login"}, "+---+"},
                                         Row{"BlacklistAlone", {}, {"Login"}, "-----"},
                                         Row{"InexactNames", {"home", "Car", "vosket::Login", ""}, {}, "-----"}),
                         [](const auto& row) { return row.param.name; });

TEST_F(ScreenDecision, TheHostsSayCountsAtOncePostsNothingAndDecidesTheNextScreenToo) {
    VosketSDK::appendWithWhiteList("Home");
    VosketSDK::appendWithWhiteList("Cart");
    completeFirstDisplay();
    ASSERT_TRUE(screens().shouldDisplayContentInCurrentScreen());

    VosketSDK::hideDisplay();
    EXPECT_FALSE(screens().shouldDisplayContentInCurrentScreen());
    EXPECT_EQ(takePosts(), "");
    navigation->pushViewController(make<Cart>(), false);
    navigation->popViewController(false);
    EXPECT_EQ(takePosts(), "-+");

    VosketSDK::showDisplay();
    navigation->pushViewController(make<Login>(), false);
    navigation->pushViewController(make<Cart>(), false);
    navigation->popViewController(false);
    EXPECT_EQ(takePosts(), "++-");
}

TEST_F(ScreenDecision, AnEditOfTheListsCountsFromTheNextScreenOn) {
    completeFirstDisplay();
    const auto visitCart = [&] {
        navigation->pushViewController(make<Cart>(), false);
        navigation->popViewController(false);
        return takePosts();
    };

    VosketSDK::appendWithBlackList("Home");
    EXPECT_TRUE(screens().shouldDisplayContentInCurrentScreen());
    EXPECT_EQ(visitCart(), "--");
    VosketSDK::appendWithWhiteList("Home");
    VosketSDK::appendWithWhiteList("Home");
    VosketSDK::removeWithBlackList("Home");
    EXPECT_EQ(visitCart(), "-+");
    VosketSDK::removeWithWhiteList("Home");
    VosketSDK::appendWithBlackList("Cart");
    VosketSDK::clearScreensBlackList();
    EXPECT_EQ(visitCart(), "++");
}

TEST_F(ScreenDecision, NothingMayShowBeforeTheFirstDisplay) {
    host.launch(navigation);
    screens().showCurrentScreen();
    EXPECT_FALSE(screens().shouldDisplayContentInCurrentScreen());
}

TEST_F(ScreenDecision, ScreensInOtherWindowsDoNotCount) {
    completeFirstDisplay();
    const auto other = make<UIWindow>(host.window()->windowScene());
    other->setRootViewController(make<Cart>());
    other->makeKeyAndVisible();
    other->rootViewController()->present(make<Login>(), true);
    engine.page().postEvent("openShare", {{"to", "snapchat"}, {"link", "https://shop.example"}});
    EXPECT_EQ(takePosts(), "");

    navigation->pushViewController(make<Cart>(), true);
    EXPECT_EQ(takePosts(), "+");
}

} // namespace
} // namespace vosket
