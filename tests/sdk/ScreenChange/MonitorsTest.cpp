#include "platform/UI/UIAlertController.hpp"
#include "platform/UI/UINavigationController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/Utilities/Monitors/VNotificationsMonitorScreenChange.hpp"
#include "sdk/internal/Utilities/Monitors/VNotificationsMonitorWindowChange.hpp"
#include "tests/support/HeadlessHost.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

#include <future>

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

namespace shop {
class Home : public UIViewController {};
class Cart : public UIViewController {};
class Navigator : public UINavigationController {};
} // namespace shop

TEST(WindowDetector, ReportsTheFirstWindowThatBecomesKeyWhileItIsActive) {
    int reports = 0;
    const auto detector = make<VNotificationsMonitorWindowChange>([&] { ++reports; });
    const auto first = make<UIWindow>(CGRect());
    const auto second = make<UIWindow>(CGRect());
    first->makeKeyAndVisible();

    detector->activate();
    first->setHidden(true);
    detector->deactivate();
    second->makeKeyAndVisible();
    EXPECT_FALSE(detector->isActive());
    EXPECT_FALSE(detector->initialWindowFound());

    detector->activate();
    first->makeKeyAndVisible();
    second->makeKeyAndVisible();
    EXPECT_TRUE(detector->initialWindowFound());
    EXPECT_EQ(reports, 1);
}

TEST(WindowDetector, ObservesOnlyItsFirstNamesAndNothingOnceDestroyed) {
    auto destroyed = make<VNotificationsMonitorWindowChange>([] { ADD_FAILURE(); });
    destroyed->activate();
    destroyed.reset();
    const auto occupied = make<VNotificationsMonitorWindowChange>();
    occupied->installObservers({"other"});
    occupied->activate();

    make<UIWindow>(CGRect())->makeKeyAndVisible();
    EXPECT_FALSE(occupied->initialWindowFound());
}

class ScreenDetector : public testing::Test {
protected:
    ScreenDetector() {
        detector->activate();
        host.launch(navigation);
    }

    std::vector<std::string> takeChanges() {
        host.settle();
        return std::exchange(changes, {});
    }

    support::HeadlessHost host;
    std::shared_ptr<UINavigationController> navigation = make<UINavigationController>(make<shop::Home>());
    std::vector<std::string> changes;
    std::shared_ptr<VNotificationsMonitorScreenChange> detector = make<VNotificationsMonitorScreenChange>(
        [this](const std::string& previous, const std::string& next) { changes.push_back(previous + '>' + next); });
};

TEST_F(ScreenDetector, StartsWithTheKeyWindowsTopScreenAlsoWhenAskedFromAnotherThread) {
    EXPECT_THAT(takeChanges(), IsEmpty());
    const auto caller = std::async(std::launch::async, [&] { detector->activateMonitor(); });
    ASSERT_TRUE(support::waitUntil([&] { return !changes.empty(); }));
    caller.wait();
    EXPECT_THAT(takeChanges(), ElementsAre(">Home"));
    EXPECT_EQ(detector->monitoredWindow(), host.window());
}

TEST_F(ScreenDetector, PassesOverRepeatsAndThePlatformsOwnControllersButNotTheirSubclasses) {
    detector->activateMonitor();
    navigation->pushViewController(make<shop::Home>(), false);
    const std::shared_ptr<UIViewController> presented[] = {make<UIAlertController>("Title", "Message"),
                                                           make<UINavigationController>(), make<shop::Navigator>()};
    for (const auto& controller : presented) {
        navigation->present(controller, false);
        navigation->dismiss(false);
    }
    EXPECT_THAT(takeChanges(), ElementsAre(">Home", "Home>Navigator", "Navigator>Home"));
}

TEST_F(ScreenDetector, ReportsNothingWhileDeactivatedAndGoesOnFromTheLastName) {
    detector->activateMonitor();
    detector->deactivate();
    navigation->pushViewController(make<shop::Cart>(), false);
    detector->activateMonitor();
    EXPECT_THAT(takeChanges(), ElementsAre(">Home"));

    detector->activate();
    detector->activateMonitor();
    EXPECT_THAT(takeChanges(), ElementsAre("Home>Cart"));
}

} // namespace
} // namespace vosket
