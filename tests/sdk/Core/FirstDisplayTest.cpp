/*
 * Follows the first display through its stages and then opens offerings on top of it. A start with
 * a key and a finished launch together give "initial" and "hidden"; the page's report then begins
 * a display with a completion, and only the end of that display makes the public UI active. A try
 * that cannot display posts the hide notification, so the tests count these to tell a refused try
 * from an ignored event. Opening an offering requires the finished first display and also saves
 * the user as connected.
 */
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/PropertyList.hpp"
#include "tests/sdk/Core/Doubles.hpp"
#include "tests/support/HostBundle.hpp"
#include "tests/support/LogCapture.hpp"

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = VosketNotifications;

// A scene of this type must not lead to a display, while a plain UIScene does.
class UIKeyboardWindowScene : public UIScene {};

class FirstDisplay : public ManagerTest {
protected:
    // Registered with the fixture, so it counts from before the first line of each test.
    Listener hides{Names::mobileSDKHideHostedContentNotification()};
};

TEST_F(FirstDisplay, WaitsForTheStartTheLaunchAndThePage) {
    const Listener shows{Names::mobileSDKShowHostedContentNotification(),
                         Names::mobileSDKShowInternalContentNotification()};
    VosketSDK::activate("key");
    EXPECT_THAT(presentation->takeCalls(), IsEmpty());
    // The start came before the launch, so this try could not display and posted one hide
    // notification.
    EXPECT_EQ(hides.count(), 1);

    finishLaunching();
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("initial", "hidden"));
    // The launch displayed and posted no hide notification. This repeated try is refused and posts
    // one, which makes two, and the calls taken further down show that it displayed nothing.
    manager.presentInitialVosketDisplay();
    EXPECT_EQ(hides.count(), 2);

    // The page may report from any thread; the display itself begins on the main thread once its
    // queue is drained.
    onAnotherThread(reportPageReady);
    support::drainMainQueue();
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("hidden, then"));
    EXPECT_FALSE(manager.publicUIActive());
    EXPECT_TRUE(manager.queue()->isSuspended());

    // An animation that was cut short still counts as the end of the display, so the UI becomes
    // active and the queue is released.
    presentation->finishDisplay(false);
    EXPECT_TRUE(manager.publicUIActive());
    EXPECT_FALSE(manager.queue()->isSuspended());
    // The show notifications are left to the main queue, so they arrive after the UI is already
    // marked active.
    EXPECT_EQ(shows.count(), 0);

    support::drainMainQueue();
    const auto heard = shows.heard();
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].name, "VosketMobileSDK.mobileSDKShowHostedContentNotification");
    EXPECT_FALSE(heard[0].object.has_value());
    EXPECT_TRUE(std::any_cast<bool>(heard[1].object));
    EXPECT_EQ(hides.count(), 2);
}

TEST_F(FirstDisplay, IsCalledOffWhenThePageIsLostOnTheWay) {
    finishLaunching();
    VosketSDK::activate("key");
    reportPageReady();
    // The page is lost between its report and the end of the display. The completion still runs
    // but must not make the UI active; the withdrawal decides this, since false alone does not
    // prevent it.
    manager.withdrawContent();
    presentation->finishDisplay(false);
    EXPECT_FALSE(manager.publicUIActive());
}

TEST_F(FirstDisplay, NeverComesWithoutAKey) {
    VosketSDK::activate("");
    finishLaunching();
    reportPageReady();
    EXPECT_THAT(presentation->takeCalls(), IsEmpty());
    // The start, the launch and the page's report each make one refused try.
    EXPECT_EQ(hides.count(), 3);
}

TEST_F(FirstDisplay, ShowsTheCardToAConnectedUser) {
    // Saved before the start, this flag turns the display that follows the page's report from
    // "hidden, then" into "minimized, then".
    manager.defaults().set(true, "_VConnectedUserKey");
    finishLaunching();
    VosketSDK::activate("key");
    reportPageReady();
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("initial", "hidden", "minimized, then"));
    presentation->finishDisplay();
    EXPECT_TRUE(manager.publicUIActive());
}

TEST_F(FirstDisplay, HappensOnceAndLaterTriesOnlyPostTheHideNotification) {
    completeFirstDisplay();
    const std::size_t before = hides.count();
    reportPageReady();
    post(UISceneWillConnectNotification, boxed(make<UIScene>()));
    EXPECT_THAT(presentation->takeCalls(), IsEmpty());
    // The page's report and the new scene each add one.
    EXPECT_EQ(hides.count(), before + 2);
}

TEST_F(FirstDisplay, IsTriedAgainForEverySceneButTheKeyboards) {
    VosketSDK::activate("key");
    finishLaunching();
    presentation->takeCalls();

    // Neither a notification without a scene nor the keyboard's scene may trigger a try. The plain
    // scene afterwards repeats "initial" and "hidden", which is possible because the page has not
    // reported yet.
    post(UISceneWillConnectNotification);
    post(UISceneWillConnectNotification, boxed(make<UIKeyboardWindowScene>()));
    EXPECT_THAT(presentation->takeCalls(), IsEmpty());
    post(UISceneWillConnectNotification, boxed(make<UIScene>()));
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("initial", "hidden"));
}

TEST_F(FirstDisplay, IgnoresScenesInAHostWithoutASceneManifest) {
    // Without a scene manifest the notification is ignored altogether: a mere refusal would have
    // posted a hide notification, but the count stays 0.
    support::HostBundle().runInside([this] {
        post(UISceneWillConnectNotification, boxed(make<UIScene>()));
        EXPECT_EQ(hides.count(), 0);
    });
}

class OpeningAnOffering : public ManagerTest {
protected:
    /// What the next run of the host would read.
    static Value savedConnectedUser() {
        // Reads the file itself and not the manager's defaults, so a value that was only held in
        // memory would not be found. A missing file counts as an empty dictionary.
        const auto file = FileManager::preferencesDirectory() / "VosketMobileSDK.plist";
        return valueFor(dictionaryWithContentsOfFile(file).value_or(Dictionary()), "_VConnectedUserKey");
    }

    Listener offerings{Names::userClickAddOfferingNotification()};
    std::shared_ptr<VosketOfferingRequest> request = make<VosketOfferingRequest>();
};

TEST_F(OpeningAnOffering, IsRefusedBeforeThePageIsReady) {
    const support::LogCapture log;
    // A refusal logs a severe message, drops the completion and leaves the user unconnected.
    manager.presentVosket(request, [] { ADD_FAILURE() << "the completion ran"; });
    EXPECT_TRUE(log.contains(VLogger::Level::severe, Tag::global(),
                             "VosketMobileSDK cannot show its UI before its ready for usage"));
    EXPECT_THAT(presentation->takeCalls(), IsEmpty());
    EXPECT_FALSE(isUserConnected());
}

TEST_F(OpeningAnOffering, PostsTheRequestOnceTheCardIsOpenAndThenCompletes) {
    completeFirstDisplay();
    // Keeps the number of posted offerings at the moment the completion runs. Finding 1 shows that
    // the request was posted before the completion was called.
    std::optional<std::size_t> postedAtCompletion;
    manager.presentVosket(request, [&] { postedAtCompletion = offerings.count(); });
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("maximized, then"));
    EXPECT_EQ(offerings.count(), 0);

    presentation->finishDisplay();
    ASSERT_EQ(postedAtCompletion, 1);
    EXPECT_EQ(unboxed<VosketOfferingRequest>(offerings.heard()[0].object), request);

    // A null request still opens the card and is posted, but without an object.
    manager.presentVosket(nullptr);
    presentation->finishDisplay();
    EXPECT_FALSE(offerings.heard().at(1).object.has_value());
}

TEST_F(OpeningAnOffering, ConnectsTheUserUntilThePageLeaves) {
    completeFirstDisplay();
    manager.presentVosket(request);
    // The user is saved as connected when the opening is asked for, before its display has
    // finished.
    EXPECT_EQ(savedConnectedUser(), Value(true));
    presentation->takeCalls();

    // The dismissal saves false at once and hides with a duration of 0.3, which the presentation
    // records in its text.
    post(Names::willDismissContentNotification());
    EXPECT_EQ(savedConnectedUser(), Value(false));
    EXPECT_THAT(presentation->takeCalls(), ElementsAre("hidden 0.3"));
}

} // namespace
} // namespace vosket
