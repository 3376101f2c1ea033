/*
 * Checks the order in which an application and its scene report their life cycle, how links are
 * routed in and out, and how windows join a scene and pass on key status. Delegate callbacks and
 * posted notifications go into one log, so their relative order can be compared directly. Tests
 * drive the host's life cycle and take the log between steps.
 */
#include "platform/Foundation/NSNotificationCenter.hpp"
#include "platform/UI/UIApplication.hpp"
#include "platform/UI/UIScreen.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// The text must parse, as the result is dereferenced unchecked.
URL link(std::string_view text) {
    return *URL::fromString(text);
}

struct Delegate : NSObject, UIApplicationDelegate, UISceneDelegate {
    void applicationDidFinishLaunching() override {
        log.emplace_back("launch");
        // Set only by the test that launches without a scene delegate.
        if (window) {
            window->makeKeyAndVisible();
        }
    }

    void sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession&,
                          const UIScene::ConnectionOptions& options) override {
        log.emplace_back("connect");
        // Passes the launch links to the same handlers that later links use, so both are logged
        // alike. A launch with this scene delegate needs at least one web link and one other link,
        // because at(0) throws on an empty list.
        sceneContinue(*scene, options.userActivities.at(0));
        sceneOpenURLContexts(*scene, options.urlContexts);
    }

    void sceneOpenURLContexts(UIScene&, const std::vector<UIOpenURLContext>& contexts) override {
        log.push_back("context " + contexts.at(0).url.absoluteString());
    }

    void sceneContinue(UIScene&, const NSUserActivity& activity) override {
        log.push_back(activity.activityType + ' ' + activity.webpageURL->absoluteString());
    }

    Log log;
    std::shared_ptr<UIWindow> window;
};

class Application : public testing::Test {
protected:
    Application() {
        // With no name given, the observer receives notifications of any name. They share the
        // delegate's log, which is what makes the order of callback and notification visible.
        NSNotificationCenter::defaultCenter()->addObserver(
            *delegate, std::nullopt, [this](const Notification& posted) { delegate->log.push_back(posted.name); });
    }

    Log takeLog() { return std::exchange(delegate->log, {}); }

    support::HeadlessHost host;
    std::shared_ptr<Delegate> delegate = make<Delegate>();
};

TEST_F(Application, DelegatesComeBeforeTheirNotificationsAndLinksAreSorted) {
    host.launchWith({delegate, delegate}, {link("shop://a"), link("https://b")});
    EXPECT_THAT(takeLog(), ElementsAre("launch", UIApplicationDidFinishLaunchingNotification, "connect",
                                       "NSUserActivityTypeBrowsingWeb https://b", "context shop://a",
                                       UISceneWillConnectNotification, UISceneWillEnterForegroundNotification,
                                       UISceneDidActivateNotification));
    // The scheme is matched without regard to case, and the link keeps its spelling.
    host.lifeCycle().open(link("HTTP://c"));
    host.lifeCycle().open(link("shop://d"));
    EXPECT_THAT(takeLog(), ElementsAre("NSUserActivityTypeBrowsingWeb HTTP://c", "context shop://d"));
}

TEST_F(Application, SceneSkipsNoStateAndRepeatsNone) {
    host.launch();
    takeLog();
    LifeCycle& cycle = host.lifeCycle();
    // Already active, so this adds nothing, and neither does deactivating in the background. Going
    // to the background passes through deactivation first, and disconnecting an active scene
    // passes through both. Once disconnected, the scene can no longer be activated.
    cycle.activate();
    cycle.enterBackground();
    cycle.deactivate();
    cycle.activate();
    EXPECT_THAT(takeLog(), ElementsAre(UISceneWillDeactivateNotification, UISceneDidEnterBackgroundNotification,
                                       UISceneWillEnterForegroundNotification, UISceneDidActivateNotification));
    cycle.disconnect();
    cycle.activate();
    EXPECT_THAT(takeLog(), ElementsAre(UISceneWillDeactivateNotification, UISceneDidEnterBackgroundNotification,
                                       UISceneDidDisconnectNotification));
    EXPECT_THAT(UIApplication::shared().connectedScenes(), IsEmpty());
}

TEST_F(Application, WindowOfAHostWithoutScenesJoinsTheSceneAndHandsOnKeyStatus) {
    delegate->window = make<UIWindow>(UIScreen::main().bounds());
    host.launchWith({.application = delegate});
    const auto scene = delegate->window->windowScene();
    ASSERT_THAT(UIApplication::shared().connectedScenes(), ElementsAre(scene));
    EXPECT_THAT(scene->windows(), ElementsAre(delegate->window));

    takeLog();
    const auto second = make<UIWindow>(scene);
    second->makeKeyAndVisible();
    // The window is key already, so a second call must not post the pair again.
    second->makeKeyAndVisible();
    EXPECT_THAT(takeLog(), ElementsAre(UIWindowDidResignKeyNotification, UIWindowDidBecomeKeyNotification));
    EXPECT_FALSE(delegate->window->isKeyWindow());
}

TEST_F(Application, WindowThatItsRootReleasesOnAppearingLastsUntilItIsKey) {
    // The controller holds the window and the window has the controller as its root. Letting go in
    // viewDidAppear happens inside makeKeyAndVisible, which must keep the window alive until it
    // has become key. Afterwards the root's view has no window.
    struct Releasing : UIViewController {
        std::shared_ptr<UIWindow> window = make<UIWindow>(CGRect{});
        void viewDidAppear(bool) override { window.reset(); }
    };
    const auto root = make<Releasing>();
    root->window->setRootViewController(root);
    root->window->makeKeyAndVisible();
    EXPECT_THAT(takeLog(), ElementsAre(UIWindowDidBecomeKeyNotification));
    EXPECT_EQ(root->view()->window(), nullptr);
}

TEST_F(Application, OpensOnlyHarmlessLinksThatHaveAHandlerAndAnswersLater) {
    // File, javascript and data links have handlers here and are still refused, even with the
    // scheme in capitals; sms fails for want of a handler, and the relative link has no scheme.
    // The answers arrive only once the host settles.
    host.desktop().schemesWithHandlers = {"https", "file", "javascript", "data"};
    std::vector<bool> results;
    for (const char* text : {"https://a", "sms:1", "FILE:///etc/passwd", "javascript:x", "data:,x", "relative"}) {
        UIApplication::shared().open(link(text), [&](bool success) { results.push_back(success); });
    }
    EXPECT_THAT(results, IsEmpty());
    host.settle();
    EXPECT_THAT(results, ElementsAre(true, false, false, false, false, false));
    EXPECT_THAT(host.desktop().openedLinks, ElementsAre("https://a"));
}

} // namespace
} // namespace platform
