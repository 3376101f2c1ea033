/*
 * Lets the core tests drive the manager and watch what it does. Tests push events in through
 * VosketSDK and posted notifications; what comes out is gathered as short texts by the
 * presentation and the delegate, and as notifications by Listener. A display with a completion
 * stays open until finishDisplay is called, so a test can look at the state in between.
 * ManagerTest joins these parts around the shared manager.
 */
#pragma once

#include "platform/Dispatch/RunLoop.hpp"
#include "platform/UI/UIApplication.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationControllerProtocol.hpp"
#include "sdk/public/VosketSDK.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace vosket {

using Calls = std::vector<std::string>;

/// Writes down what the manager asks for. A display ends when the test says so.
class RecordingPresentation final : public VPresentationControllerProtocol {
public:
    /// The calls since the last time.
    Calls takeCalls() { return std::exchange(calls_, {}); }
    // Needs a display begun with a completion. The completion is taken out before it runs, so it
    // may itself begin another display without its new completion being lost. False stands for an
    // animation that did not finish.
    void finishDisplay(bool finished = true) { std::exchange(completion_, {})(finished); }

    // Throwing makes a test fail if the manager reaches for the screen controller.
    VScreenControllerProtocol& screenController() const override { throw std::logic_error("not the manager's"); }
    State presentationState() const override { return State::none; }
    bool shouldDisplayContentInCurrentScreen() const override { return false; }

    void activate() override { record("activate"); }
    void triggerInitialDisplay() override { record("initial"); }
    void triggerHiddenDisplay() override { record("hidden"); }
    // The duration becomes part of the text, so 0.3 is recorded as "hidden 0.3" and can be told
    // from the plain "hidden".
    void triggerHiddenDisplay(TimeInterval duration) override { record("hidden " + Value(duration).description()); }
    void triggerHiddenDisplay(AnimationCompletion completion) override { start("hidden, then", completion); }
    void triggerMinimizedDisplay(AnimationCompletion completion) override { start("minimized, then", completion); }
    void triggerMaximizedDisplay(AnimationCompletion completion) override { start("maximized, then", completion); }

    void hideCurrentScreen() override { record("hide screen"); }
    void showCurrentScreen() override { record("show screen"); }
    void appendWithWhiteList(const std::string& name) override { record("+white " + name); }
    void removeWithWhiteList(const std::string& name) override { record("-white " + name); }
    void appendWithBlackList(const std::string& name) override { record("+black " + name); }
    void removeWithBlackList(const std::string& name) override { record("-black " + name); }
    void clearScreensBlackList() override { record("clear black"); }

private:
    // Each recorded call is also checked to come on the main thread. The list has no lock and
    // relies on that.
    void record(std::string call) {
        EXPECT_TRUE(RunLoop::isMainThread()) << call;
        calls_.push_back(std::move(call));
    }

    void start(std::string display, AnimationCompletion& completion) {
        record(std::move(display));
        // Only one completion is kept: a display begun before the last one was finished replaces
        // it, and the earlier completion never runs.
        completion_ = std::move(completion);
    }

    Calls calls_;
    AnimationCompletion completion_;
};

struct RecordingDelegate : VosketSDKDelegate {
    void mobileSDKDidTriggerNavigationFor(const std::shared_ptr<VosketOfferingResponse>&) override {}
    void mobileSDKDidActivateSuccessfully() override { results.emplace_back("started"); }
    void mobileSDKDidFailToActivate() override { results.emplace_back("failed"); }

    std::optional<std::string> mobileSDKLocaleForPresentingContentGiven(const std::string& locale) override {
        // With no chooser set the answer is nullopt, which leaves the choice of locale to the SDK.
        return chooseLocale ? chooseLocale(locale) : std::nullopt;
    }

    // Holds "started" and "failed" in the order they were reported, without a lock, so read it
    // once the starting threads have been joined.
    Calls results;
    std::function<std::optional<std::string>(const std::string&)> chooseLocale;
};

/// Collects the notifications of some names from the default centre, on any thread.
class Listener {
public:
    struct Heard : Notification {
        bool onMainThread;
    };

    Listener(std::initializer_list<NotificationName> names) {
        for (const NotificationName& name : names) {
            // The observer shares the list and does not capture the Listener. Nothing here removes
            // the observer, so a notification posted after the Listener is gone still finds a
            // living list.
            NSNotificationCenter::defaultCenter()->addObserver(name, nullptr, [heard = heard_](const auto& posted) {
                heard->lock()->push_back({posted, RunLoop::isMainThread()});
            });
        }
    }

    // Returns a copy taken under the lock, so later notifications do not change it and a reference
    // into it lasts no longer than the copy.
    std::vector<Heard> heard() const { return heard_->copy(); }
    std::size_t count() const { return heard().size(); }

private:
    std::shared_ptr<Synchronized<std::vector<Heard>>> heard_ = std::make_shared<Synchronized<std::vector<Heard>>>();
};

inline void post(const NotificationName& name, std::any object = {}) {
    NSNotificationCenter::defaultCenter()->post({.name = name, .object = std::move(object)});
}

// Returns when the work is done, but blocks the calling thread meanwhile. Whatever the work has
// left for the main queue still needs drainMainQueue, and work that waits for the main thread
// would hang when this is called from there.
inline void onAnotherThread(const std::function<void()>& work) {
    std::thread(work).join();
}

/// The shared manager of a host that starts manually, before its start.
class ManagerTest : public testing::Test {
protected:
    // Both members are initialized before this body runs. The shared manager is not otherwise
    // reset here, so tests count on finding it not yet started.
    ManagerTest() { manager.setPresentation(presentation); }

    static void finishLaunching() { post(UIApplicationDidFinishLaunchingNotification); }
    static void reportPageReady() { post(VosketNotifications::mobileSDKContentReadyNotification()); }

    // Goes through the whole first display in the order it needs: the completion exists only after
    // the page is ready. Draining delivers the show notifications, and the last line drops the
    // recorded calls so that the test begins with an empty list.
    void completeFirstDisplay() {
        VosketSDK::activate("key");
        finishLaunching();
        reportPageReady();
        presentation->finishDisplay();
        support::drainMainQueue();
        presentation->takeCalls();
    }

    void waitForInteractionQueue() {
        // An operation queue that is suspended keeps its operations, so this can succeed with work
        // pending only after the first display has released the queue.
        ASSERT_TRUE(support::waitUntil([this] { return manager.queue()->operationCount() == 0; }));
    }

    bool isUserConnected() { return manager.defaults().boolForKey("_VConnectedUserKey"); }

    MobileSDKManager& manager = MobileSDKManager::shared();
    std::shared_ptr<RecordingPresentation> presentation = std::make_shared<RecordingPresentation>();
};

} // namespace vosket
