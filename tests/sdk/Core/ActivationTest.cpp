/*
 * Drives VosketSDK::activate and checks the outcome on the shared manager, a recording delegate
 * and a recording presentation. A start asks the delegate for a locale, stores a session
 * configuration and reports one result; an empty key fails but leaves the way open for a later
 * start. Several tests use the locale question as a hook to run code in the middle of a start. The
 * delegate has to be set before the start whose result it should hear.
 */
#include "platform/Foundation/Locale.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/InitProvider/MobileSDKInitProvider.hpp"
#include "tests/sdk/Core/Doubles.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <latch>

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Activation : public ManagerTest {
protected:
    // This pointer keeps the delegate alive, because the SDK itself holds it only weakly.
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

// Four calls give two results: the first empty key reports "failed", "first" reports "started",
// and the two calls after the start add nothing. Even the failed start leaves a session
// configuration.
TEST_F(Activation, TheEmptyKeyFailsALaterKeyStartsAndNothingStartsTwice) {
    VosketSDK::setDelegate(delegate);
    VosketSDK::activate("");
    EXPECT_FALSE(manager.isSDKActivated());
    EXPECT_NE(manager.sessionConfiguration(), nullptr);

    VosketSDK::activate("first");
    VosketSDK::activate("second");
    VosketSDK::activate("");
    EXPECT_TRUE(manager.isSDKActivated());
    EXPECT_EQ(manager.activationKey(), "first");
    EXPECT_THAT(delegate->results, ElementsAre("failed", "started"));
}

TEST_F(Activation, OfStartsOnSeveralThreadsExactlyOneCounts) {
    constexpr int threadCount = 6;
    VosketSDK::setDelegate(delegate);
    std::latch together(threadCount);
    std::vector<std::jthread> threads;
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&together, index] {
            // Each thread waits here until all six have arrived, so the calls to activate compete
            // instead of running one after another.
            together.arrive_and_wait();
            VosketSDK::activate("key" + std::to_string(index));
        });
    }
    // Destroying the jthreads joins them, so each call has returned before the unlocked results
    // are read.
    threads.clear();
    EXPECT_THAT(delegate->results, ElementsAre("started"));
}

TEST_F(Activation, AFailedStartDoesNotUndoOneThatOvertookIt) {
    // The outer start has the empty key and is still waiting for its locale when the inner start
    // with "key" runs and returns. The outer failure is settled last and must not clear the key.
    delegate->chooseLocale = [](const std::string&) {
        VosketSDK::activate("key");
        return std::nullopt;
    };
    VosketSDK::setDelegate(delegate);
    VosketSDK::activate("");
    EXPECT_EQ(manager.activationKey(), "key");
}

TEST_F(Activation, TheDelegateMayChooseTheLocale) {
    VosketSDK::setDelegate(delegate);
    VosketSDK::activate("");
    // Without a chooser the delegate answers nullopt, which keeps the current locale.
    EXPECT_EQ(manager.sessionConfiguration()->locale(), Locale::current().identifier);

    // The delegate is given the current identifier, so "en_US" would become "not en_US" in the
    // session.
    delegate->chooseLocale = [](const std::string& current) { return "not " + current; };
    VosketSDK::activate("key");
    EXPECT_EQ(manager.sessionConfiguration()->locale(), "not " + Locale::current().identifier);
}

TEST_F(Activation, OnlyADelegateThatReplacesAnotherIsToldAnEarlierResult) {
    // The start ends while no delegate is set. The first delegate replaces nobody and hears
    // nothing; the second replaces it and is told "started". Clearing the delegate tells nobody.
    VosketSDK::activate("key");
    VosketSDK::setDelegate(delegate);
    const auto second = std::make_shared<RecordingDelegate>();
    VosketSDK::setDelegate(second);
    VosketSDK::setDelegate({});
    EXPECT_THAT(delegate->results, IsEmpty());
    EXPECT_THAT(second->results, ElementsAre("started"));
}

TEST_F(Activation, TheDelegateIsHeldWeakly) {
    VosketSDK::setDelegate(delegate);
    EXPECT_EQ(VosketSDK::delegate(), delegate);
    delegate.reset();
    EXPECT_EQ(VosketSDK::delegate(), nullptr);
}

TEST_F(Activation, TheSessionTakesTheThemeAndFollowsItsReplacement) {
    const auto before = VSDKSettings::fallback();
    manager.setThemeSettings(before);
    VosketSDK::activate("key");
    EXPECT_EQ(manager.sessionConfiguration()->theme(), before);

    const auto after = VSDKSettings::fallback();
    manager.setThemeSettings(after);
    // Null is ignored, so both the manager and its session keep the theme set just before.
    manager.setThemeSettings(nullptr);
    EXPECT_EQ(manager.sessionConfiguration()->theme(), after);
    EXPECT_EQ(manager.themeSettings(), after);
}

TEST_F(Activation, NoWindowIsBuiltBeforeTheStartHasStoredItsConfiguration) {
    // A failed start leaves a configuration behind, so the mere presence of one does not show that
    // the next start has stored its own.
    VosketSDK::activate("");
    delegate->chooseLocale = [this](const std::string&) {
        // The launch ends while the start with "key" is still asking for its locale. The display
        // must wait, and the start itself then triggers it.
        finishLaunching();
        EXPECT_THAT(presentation->takeCalls(), IsEmpty());
        return std::nullopt;
    };
    VosketSDK::setDelegate(delegate);
    VosketSDK::activate("key");
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("initial", "hidden"));
}

TEST_F(Activation, AStartOnAnotherThreadLeavesTheViewsToTheMainThread) {
    finishLaunching();
    // Listening begins after the launch, because a launch without a key posts a hide notification
    // too, which would make the count 2.
    const Listener hides{VosketNotifications::mobileSDKHideHostedContentNotification()};
    onAnotherThread([] { VosketSDK::activate(""); });
    support::drainMainQueue();
    ASSERT_EQ(hides.count(), 1);
    EXPECT_TRUE(hides.heard()[0].onMainThread);

    onAnotherThread([] { VosketSDK::activate("key"); });
    // The key counts as soon as the thread has ended, while the display needs the main queue to be
    // drained.
    EXPECT_TRUE(manager.isSDKActivated());
    support::drainMainQueue();
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("initial", "hidden"));
}

// The detectors meet a key window while the manager is still being made.
TEST(StartAtLoadTime, SetsTheSDKUpInAHostThatIsRunningAlready) {
    // ManagerTest is not used here, because it fetches the shared manager on construction, which
    // would be before the launch.
    support::HeadlessHost host;
    host.launch();
    autoRunFrameworkInitializetion();
    host.settle();
    EXPECT_TRUE(MobileSDKManager::shared().isSDKInitialized());
    EXPECT_FALSE(MobileSDKManager::shared().isSDKActivated());
}

} // namespace
} // namespace vosket
