/*
 * Runs view controllers, their containers, presentations and alerts on a headless host whose clock
 * moves only when a test advances or settles it. Each Screen writes its appearance calls to a log
 * the fixture owns and checks them against its last state, so a wrong order fails even a test that
 * never reads the log. The usual test launches a root, empties the log, makes a change, lets time
 * pass and then compares the log, the view tree and the view a touch would hit.
 */
#include "platform/Runtime/Class.hpp"
#include "platform/UI/Stage.hpp"
#include "platform/UI/UIAlertController.hpp"
#include "platform/UI/UILabel.hpp"
#include "platform/UI/UINavigationController.hpp"
#include "platform/UI/UIScreen.hpp"
#include "platform/UI/UITabBarController.hpp"
#include "tests/support/HeadlessHost.hpp"
#include "tests/support/ViewSearch.hpp"

#include <gmock/gmock.h>

#include <random>

namespace platform {
namespace {

using support::findView;
using testing::ElementsAre;
using testing::IsEmpty;
using Appearance = UIViewController::Appearance;
using Log = std::vector<std::string>;

/// Logs its life cycle, and fails the test when a call comes out of order.
class Screen : public UIViewController {
public:
    Screen(const std::string& name, Log& log) : log_(log) { setTitle(name); }

    Appearance appearance = Appearance::disappeared;
    std::function<void()> onNextAppearance;
    std::function<void()> alongsideResize;

    void viewWillAppear(bool) override { note(Appearance::disappeared, Appearance::appearing, "will appear"); }
    void viewWillDisappear(bool) override { note(Appearance::appeared, Appearance::disappearing, "will disappear"); }
    void viewDidDisappear(bool) override { note(Appearance::disappearing, Appearance::disappeared, "did disappear"); }

    // The base call is needed by the hook test, which swaps the base implementation and expects to
    // be reached from here. The view has to be in a window by this point.
    void viewDidAppear(bool animated) override {
        UIViewController::viewDidAppear(animated);
        EXPECT_NE(view()->window(), nullptr);
        note(Appearance::appearing, Appearance::appeared, "did appear");
        // The action is taken out before it runs, so one that makes this screen appear again from
        // inside is not repeated.
        if (const auto action = std::exchange(onNextAppearance, nullptr)) {
            action();
        }
    }

    void willTransition(const UITraitCollection& traits, UIViewControllerTransitionCoordinator& coordinator) override {
        UIViewController::willTransition(traits, coordinator);
        if (alongsideResize) {
            coordinator.animateAlongsideTransition(alongsideResize);
        }
    }

private:
    // Moves on to the next state even after a mismatch, so one misplaced call is reported where it
    // happens and later calls are judged from there. The title must be set, which the constructor
    // does.
    void note(Appearance expected, Appearance next, const std::string& event) {
        EXPECT_EQ(std::exchange(appearance, next), expected) << *title() << ' ' << event;
        log_.push_back(*title() + ' ' + event);
    }

    Log& log_;
};

class Controllers : public testing::Test {
protected:
    std::shared_ptr<Screen> screen(const std::string& name) { return make<Screen>(name, log); }
    Log takeLog() { return std::exchange(log, {}); }
    // Accepts the controller's view or anything inside it. The probed point has to lie in the
    // window, so a test that resizes must keep the height above 300, as 800 by 400 does.
    static bool takesTouches(UIViewController& controller) {
        const auto hit = Stage::main().hitTest({100, 300});
        return hit && hit->isDescendantOf(*controller.view());
    }

    // Declared before the screens, which hold a reference to it: members are destroyed in reverse
    // order, so the log goes after them.
    Log log;
    support::HeadlessHost host;
    std::shared_ptr<Screen> a = screen("a");
    std::shared_ptr<Screen> b = screen("b");
    std::shared_ptr<Screen> c = screen("c");
    std::shared_ptr<UINavigationController> navigation = make<UINavigationController>();
};

// A hidden window does not load its root's view. Replacing the root of a visible window finishes
// the old one's disappearance before the new one begins to appear, and hiding the window leaves
// the current root's view in place.
TEST_F(Controllers, RootFollowsItsWindow) {
    const auto window = make<UIWindow>(CGRect{0, 0, 200, 100});
    window->setRootViewController(a);
    EXPECT_EQ(a->viewIfLoaded(), nullptr);

    window->setHidden(false);
    EXPECT_EQ(a->view()->frame(), window->bounds());
    window->setRootViewController(b);
    window->setHidden(true);
    EXPECT_THAT(log, ElementsAre("a will appear", "a did appear", "a will disappear", "a did disappear",
                                 "b will appear", "b did appear", "b will disappear", "b did disappear"));
    EXPECT_THAT(window->subviews(), ElementsAre(b->view()));
}

TEST_F(Controllers, PushSlidesInAndTheBackButtonPops) {
    navigation->pushViewController(a, false);
    host.launch(navigation);
    EXPECT_TRUE(findView(*host.window(), "Back")->isHidden());
    takeLog();

    navigation->pushViewController(b, true);
    // This stops in the middle of the slide: the will calls have been made, the did calls have
    // not, and b takes no touches yet.
    host.advance(0.1);
    EXPECT_THAT(takeLog(), ElementsAre("a will disappear", "b will appear"));
    EXPECT_GT(b->view()->superview()->presentationFrame().minX(), 0);
    EXPECT_FALSE(takesTouches(*b));
    host.settle();
    EXPECT_THAT(takeLog(), ElementsAre("a did disappear", "b did appear"));
    EXPECT_EQ(a->view()->window(), nullptr);
    EXPECT_TRUE(takesTouches(*b));

    b->setTitle("renamed");
    host.settle();
    EXPECT_EQ(findView<UILabel>(*host.window())->text(), "renamed");

    // Gives up the fixture's reference, so only the navigation stack should still own b. The weak
    // pointer then shows whether popping released it.
    const std::weak_ptr popped = std::exchange(b, nullptr);
    host.tap(*findView(*host.window(), "Back"));
    host.settle();
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(a));
    EXPECT_TRUE(popped.expired());
}

TEST_F(Controllers, StackOperationsAnswerWhatTheyPopAndRefuseWhatCannotBe) {
    // The list shrinks to a, b, c: the second b, the null and the navigation controller itself are
    // dropped, and pushing a again is refused because it is already on the stack. Later, a pop to
    // a stranger or from the root to itself answers nullopt, while a single pop at the root
    // answers null.
    navigation->setViewControllers({a, b, b, nullptr, navigation, c}, false);
    navigation->pushViewController(a, false);
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(a, b, c));
    EXPECT_EQ(navigation->popToViewController(screen("stranger"), false), std::nullopt);
    EXPECT_EQ(navigation->popToViewController(b, false), UIViewControllers{c});
    EXPECT_EQ(c->navigationController(), nullptr);
    EXPECT_EQ(navigation->popToRootViewController(false), UIViewControllers{b});
    EXPECT_EQ(navigation->popToRootViewController(false), std::nullopt);
    EXPECT_EQ(navigation->popViewController(false), nullptr);
}

TEST_F(Controllers, HookSeesContainersBeforeTheirChildrenAndOnlyThoseThatCallTheBase) {
    struct Silent : UIViewController {
        void viewDidAppear(bool) override {}
    };
    Log appeared;
    // Replaces the base method, so it runs for the containers and for Screen, which calls the
    // base, but not for Silent, which does not. The unselected b stays out of the list as well.
    class_replaceMethod(UIViewController::staticClass(),
                        "viewDidAppear:", imp_implementationWithBlock([&](UIViewController& controller, bool) {
                            appeared.push_back(controller.className());
                        }));
    navigation->pushViewController(a, false);
    const auto tabs = make<UITabBarController>();
    tabs->setViewControllers({navigation, b});
    host.launch(tabs);
    navigation->pushViewController(make<Silent>(), false);
    EXPECT_THAT(appeared, ElementsAre("UITabBarController", "UINavigationController", "Screen"));

    takeLog();
    host.tap(*findView(*host.window(), "b"));
    EXPECT_EQ(tabs->selectedViewController(), b);
    EXPECT_THAT(log, ElementsAre("b will appear", "b did appear"));
}

TEST_F(Controllers, FullScreenPresentationReplacesThePresenterUntilItIsDismissed) {
    navigation->pushViewController(a, false);
    host.launch(navigation);
    takeLog();

    a->present(b, true, [&] { log.emplace_back("presented"); });
    // a already presents b, so this request is dropped along with its completion and "refused"
    // must not reach the log.
    a->present(c, true, [&] { log.emplace_back("refused"); });
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(b->presentingViewController(), navigation);
    host.settle();
    EXPECT_THAT(takeLog(),
                ElementsAre("a will disappear", "b will appear", "a did disappear", "b did appear", "presented"));
    EXPECT_TRUE(navigation->view()->isHidden());

    b->present(c, false);
    takeLog();
    // Called on a, this removes both b and c. Only c logs a disappearance, because b had already
    // disappeared beneath it.
    a->dismiss(true, [&] { log.emplace_back("dismissed"); });
    host.settle();
    EXPECT_THAT(log, ElementsAre("c will disappear", "c did disappear", "a will appear", "a did appear", "dismissed"));
    EXPECT_EQ(c->presentingViewController(), nullptr);
    EXPECT_TRUE(takesTouches(*a));
}

TEST_F(Controllers, DismissalDuringPresentationRunsBothCompletionsInOrder) {
    host.launch(a);
    Log completions;
    a->present(b, true, [&] { completions.emplace_back("presented"); });
    host.advance(0.1);
    b->dismiss(true, [&] { completions.emplace_back("dismissed"); });
    host.settle();
    EXPECT_THAT(completions, ElementsAre("presented", "dismissed"));
    EXPECT_THAT(host.window()->subviews(), ElementsAre(a->view()));
}

TEST_F(Controllers, AlertStaysAboveARootThatKeepsComingToTheFrontAndClosesOnce) {
    host.launch(a);
    // Each change to the window's subviews brings a's view to the front, beginning with the
    // alert's own insertion, since the observer is registered first. The alert still has to end up
    // above it.
    const auto token = host.window()->observeSubviews([&] { host.window()->bringSubviewToFront(*a->view()); });
    takeLog();
    int choices = 0;
    const auto alert = make<UIAlertController>("Title", "Message");
    alert->addAction({"OK", [&] { ++choices; }});
    a->present(alert, true);
    host.settle();
    host.window()->addSubview(make<UIView>());
    host.resize({800, 400});
    host.settle();

    const CGPoint button = support::screenCenter(*findView(*host.window(), "OK"));
    EXPECT_EQ(button.x, 400);
    EXPECT_TRUE(takesTouches(*alert));
    host.tap(button);
    // The second tap lands while the alert is closing and must not count. The action waits for the
    // dismissal, so the count is still zero until the host settles.
    host.tap(button);
    EXPECT_EQ(choices, 0);
    host.settle();
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Controllers, ResizeSetsSizesAtOnceAndAnimatesWhatRunsAlongside) {
    navigation->pushViewController(a, false);
    host.launch(navigation);
    const auto badge = make<UIView>(CGRect{0, 0, 10, 10});
    a->view()->addSubview(badge);
    // Reads the width when it runs, so a's view must already have its new size by then: 800 - 10
    // gives 790.
    a->alongsideResize = [&] { badge->setFrame({a->view()->bounds().width() - 10, 0, 10, 10}); };
    const auto small = make<UIWindow>(CGRect{0, 0, 50, 50});
    const auto large = make<UIWindow>(UIScreen::main().bounds());

    host.resize({800, 400});
    EXPECT_EQ(host.window()->presentationFrame(), CGRect(0, 0, 800, 400));
    EXPECT_EQ(a->view()->presentationFrame().width(), 800);
    EXPECT_EQ(large->frame().width(), 800);
    EXPECT_EQ(small->frame().width(), 50);
    EXPECT_EQ(badge->frame().minX(), 790);
    EXPECT_LT(badge->presentationFrame().minX(), 790);

    host.resize({0, NAN});
    EXPECT_EQ(UIScreen::main().bounds().size, (CGSize{800, 400}));
}

TEST_F(Controllers, AnySequenceOfChangesLeavesOnlyTheFrontScreenAppeared) {
    navigation->pushViewController(a, false);
    const auto tabs = make<UITabBarController>();
    tabs->setViewControllers({navigation, b});
    host.launch(tabs);

    std::mt19937 random(7);
    std::vector screens{a, b};
    // Finds the screen that should be showing: the last in the chain of presentations from tabs
    // or, with nothing presented, b or the top of the navigation stack, depending on the selected
    // tab.
    const auto front = [&] {
        std::shared_ptr<UIViewController> top = tabs;
        while (top->presentedViewController()) {
            top = top->presentedViewController();
        }
        return top != tabs ? top : tabs->selectedViewController() == b ? b : navigation->topViewController();
    };
    // Left empty until the table of changes exists, because fresh captures it and the changes in
    // turn call fresh.
    std::function<void()> change;
    const auto fresh = [&] {
        screens.push_back(screen(std::to_string(screens.size())));
        // About one new screen in three makes a further change from inside its own viewDidAppear.
        // The copy taken here is usable because fresh first runs after change is assigned.
        screens.back()->onNextAppearance = random() % 3 == 0 ? change : nullptr;
        return screens.back();
    };
    const auto flag = [&] { return random() % 2 == 0; };
    const std::function<void()> changes[] = {
        [&] { navigation->pushViewController(fresh(), flag()); },
        [&] { navigation->popViewController(flag()); },
        [&] { front()->present(fresh(), flag()); },
        [&] { front()->dismiss(flag()); },
        [&] { tabs->dismiss(flag()); },
        [&] { tabs->setSelectedIndex(random() % 3 == 0 ? 1 : 0); },
    };
    change = [&] { changes[random() % std::size(changes)](); };

    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        for (int step = 0; step < 4; ++step) {
            change();
            // Waits 0, 0.1 or 0.2 seconds, so the next change may come at the same instant or in
            // the middle of a transition.
            host.advance(0.1 * static_cast<double>(random() % 3));
        }
        host.settle();
        // The list also keeps popped and dismissed screens alive, so a screen that left without
        // its disappearance calls is caught here.
        for (const auto& each : screens) {
            EXPECT_EQ(each->appearance, each == front() ? Appearance::appeared : Appearance::disappeared) << round;
        }
        EXPECT_TRUE(takesTouches(*front())) << round;
    }
}

} // namespace
} // namespace platform
