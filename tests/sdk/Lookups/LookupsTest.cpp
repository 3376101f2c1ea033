#include "platform/UI/UILabel.hpp"
#include "platform/UI/UITabBarController.hpp"
#include "sdk/internal/CustomUI/UIKit/Base/VView.hpp"
#include "sdk/internal/CustomUI/UIKit/Base/VWindow.hpp"
#include "sdk/internal/Extensions/UIKit/UIApplication.hpp"
#include "sdk/internal/Extensions/UIKit/UIEvent.hpp"
#include "sdk/internal/Extensions/UIKit/UITableView.hpp"
#include "sdk/internal/Extensions/UIKit/UIViewController.hpp"
#include "sdk/internal/Extensions/UIKit/UIWindow.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "sdk/public/Extensions/UIWindow.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <gtest/gtest.h>

namespace vosket {
namespace {

struct HostWindow : VWindow {
    using VWindow::VWindow;
};
struct UITextEffectsWindow : UIWindow {
    using UIWindow::UIWindow;
};
struct CheckoutScreen : UIViewController {};
struct Face : VView {};

class Lookups : public testing::Test {
protected:
    support::HeadlessHost host;
    UIApplication& application = UIApplication::shared();
    std::shared_ptr<UIViewController> screen = make<CheckoutScreen>();
};

TEST_F(Lookups, FactoryUsesTheSceneInAnyStateOrElseTheScreen) {
    const auto early = VWindow::v_create();
    EXPECT_EQ(early->windowScene(), nullptr);
    EXPECT_EQ(early->frame(), UIScreen::main().bounds());
    EXPECT_EQ(v_keyWindow(application), nullptr);

    host.launch();
    EXPECT_EQ(v_focusedWindowScene(application), host.window()->windowScene());
    host.lifeCycle().enterBackground();
    EXPECT_EQ(v_focusedWindowScene(application), nullptr);
    EXPECT_EQ(VWindow::v_create()->windowScene(), host.window()->windowScene());
    EXPECT_EQ(v_keyWindow(application), host.window());
}

TEST_F(Lookups, KeyWindowIsAlwaysOneOfTheHosts) {
    host.launch();
    const auto overlay = VWindow::v_create();
    const auto keyboard = make<UITextEffectsWindow>(host.window()->windowScene());
    for (const auto& foreign : std::initializer_list<std::shared_ptr<UIWindow>>{overlay, keyboard}) {
        foreign->setWindowLevel(-1);
        foreign->makeKeyAndVisible();
        EXPECT_EQ(v_keyWindow(application), host.window());
        EXPECT_EQ(isVosketFrameworkWindow(*foreign), foreign == overlay);
        EXPECT_EQ(isVosketSystem(*foreign), foreign == keyboard);
    }
    const auto derived = VWindow::v_create<HostWindow>();
    derived->makeKeyAndVisible();
    EXPECT_EQ(v_keyWindow(application), derived);
}

TEST_F(Lookups, SquareIsLandscapeAndHiddenOrThinIsEmpty) {
    const auto window = make<UIWindow>(CGRect{0, 0, 390, 390});
    EXPECT_TRUE(v_isLandscape(*window));
    EXPECT_TRUE(v_isEmpty(*window));
    window->setHidden(false);
    EXPECT_FALSE(v_isEmpty(*window));
    window->setFrame({0, 0, 0.5, 390});
    EXPECT_TRUE(v_isPortrait(*window));
    EXPECT_TRUE(v_isEmpty(*window));
}

TEST_F(Lookups, TopControllerIsFoundThroughContainersAndPresentations) {
    const auto tabs = make<UITabBarController>();
    host.launch(tabs);
    const UIWindow& window = *host.window();
    EXPECT_EQ(v_topViewController(window), tabs);

    const auto navigation = make<UINavigationController>(screen);
    tabs->setViewControllers({navigation});
    EXPECT_EQ(v_screenName(*v_topViewController(window)), "CheckoutScreen");
    EXPECT_EQ(v_topNavigationController(window), navigation);
    EXPECT_EQ(v_rootNavigationController(window), nullptr);

    const auto plain = make<UIViewController>();
    const auto innermost = make<UIViewController>();
    screen->present(plain, false);
    plain->present(make<UINavigationController>(innermost), false);
    EXPECT_EQ(v_topViewController(window), innermost);
}

TEST_F(Lookups, TitleComesFromTheLabelThenTheItemThenTheController) {
    screen->setTitle("own");
    EXPECT_EQ(v_screenTitle(*screen), "own");
    screen->navigationItem().title = "item";
    screen->navigationItem().titleView = make<UIView>();
    EXPECT_EQ(v_screenTitle(*screen), "item");
    screen->navigationItem().titleView = make<UILabel>();
    EXPECT_EQ(v_screenTitle(*screen), std::nullopt);
}

TEST_F(Lookups, ComputedDragAreaLeavesOutBarsAndUnsafeEdges) {
    EXPECT_TRUE(v_dragableArea(*VWindow::v_create()).isNull());
    host.launch(make<UINavigationController>(screen));
    host.resize({400, 800}, {.top = 40, .bottom = 30});
    const CGRect area = v_dragableArea(*host.window());
    EXPECT_GT(area.minY(), 40);
    EXPECT_EQ(area.minY(), screen->view()->convertTo(CGPoint{}, nullptr).y);
    EXPECT_EQ(area.maxY(), 770);
}

TEST_F(Lookups, ManualDragAreaIsAskedForEachTimeAndMayRemoveItself) {
    host.launch(screen);
    EXPECT_EQ(v_manualDragableArea(*host.window()), std::nullopt);
    CGFloat width = 0;
    setVosketAreaComputation(*screen, [&] {
        if (++width == 2) {
            setVosketAreaComputation(*screen, nullptr);
        }
        return CGRect{0, 0, width, 1};
    });
    EXPECT_EQ(v_manualDragableArea(*host.window()), CGRect(0, 0, 1, 1));
    EXPECT_EQ(v_manualDragableArea(*host.window()), CGRect(0, 0, 2, 1));
    EXPECT_EQ(v_manualDragableArea(*host.window()), std::nullopt);
}

TEST_F(Lookups, EventLeadsToTheRowOfAScrolledTable) {
    host.launch(screen);
    const auto table = make<UITableView>(CGRect{0, 100, 300, 200});
    table->setRowHeight(50);
    table->setDataSource({[] { return 20; }, [](IndexPath) { return make<UITableViewCell>(); }});
    table->setContentOffset({0, 200});
    screen->view()->addSubview(table);

    const UIEvent event{{UITouch{.screenLocation = {10, 160}}}};
    EXPECT_EQ(v_indexPath(*table, event), IndexPath{.row = 5});
    EXPECT_EQ(v_indexPath(*table, {}), std::nullopt);
    EXPECT_EQ(v_location(event, nullptr), std::nullopt);
    EXPECT_EQ(v_visibleCell(*table, {.row = 5}), table->visibleCells().at(1));
    EXPECT_EQ(v_visibleCell(*table, {.row = 0}), nullptr);
}

TEST_F(Lookups, NibHasTheSubclassNameAndLiesInTheFramework) {
    const UINib nib = make<Face>()->classNib();
    EXPECT_EQ(nib.name(), "Face");
    EXPECT_EQ(nib.bundle().bundlePath(), frameworkBundle().bundlePath());
}

} // namespace
} // namespace vosket
