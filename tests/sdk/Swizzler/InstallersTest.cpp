#include "sdk/internal/Utilities/Swizzler/Installers.hpp"

#include "platform/Runtime/Class.hpp"
#include "platform/UI/UINavigationController.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ViewController = VSwizzler::ViewController;
using Navigation = VSwizzler::NavigationController;

class Screen : public UIViewController {};

class AloofScreen : public UIViewController {
public:
    void viewDidAppear(bool /*animated*/) override {}
};

class Installers : public testing::Test {
protected:
    void note(const std::string& what, bool animated) { calls.push_back(what + (animated ? " animated" : "")); }

    /// A handler that notes how deep the stack is when it runs.
    auto noteDepth(const std::string& what) {
        return [this, what](bool animated) {
            note(what + ' ' + std::to_string(navigation->viewControllers().size()), animated);
        };
    }

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    support::HeadlessHost host;
    std::vector<std::string> calls;
    UIViewControllers screens{make<Screen>(), make<Screen>(), make<Screen>()};
    std::shared_ptr<UINavigationController> navigation = make<UINavigationController>(screens[0]);
};

TEST_F(Installers, AppearanceIsReportedBeforeTheMethodAndDisappearanceAfterItByTheFirstHandlerOnly) {
    for (const char* selector : {"viewDidAppear:", "viewDidDisappear:"}) {
        class_replaceMethod(
            UIViewController::staticClass(), selector,
            imp_implementationWithBlock([this](UIViewController&, bool flag) { note("method", flag); }));
    }
    ViewController::viewDidAppear::replaceMethod(
        [this](UIViewController& controller, bool animated) { note(controller.className(), animated); });
    ViewController::viewDidDisappear::replaceMethod([this](bool animated) { note("gone", animated); });
    ViewController::viewDidAppear::replaceMethod([](UIViewController&, bool) { ADD_FAILURE(); });

    host.launch(screens[1]);
    EXPECT_THAT(takeCalls(), ElementsAre("Screen", "method"));
    screens[1]->present(make<AloofScreen>(), true);
    host.settle();
    EXPECT_THAT(takeCalls(), ElementsAre("method animated", "gone animated"));
}

TEST_F(Installers, PresentationAndDismissalAreReportedWhenFinishedAndBeforeTheCallersCompletion) {
    ViewController::presentAnimatedCompletion::replaceMethod([this](bool animated) { note("before", animated); },
                                                             [this](bool animated) { note("after", animated); });
    ViewController::dismissAnimated::replaceMethod([this] { note("dismissed", false); });
    const auto completion = [this] { note("completion", false); };
    host.launch(navigation);

    navigation->present(screens[1], true, completion);
    EXPECT_THAT(takeCalls(), ElementsAre("before animated"));
    host.settle();
    EXPECT_THAT(takeCalls(), ElementsAre("after animated", "completion"));

    screens[1]->dismiss(true, completion);
    EXPECT_THAT(takeCalls(), IsEmpty());
    host.settle();
    EXPECT_THAT(takeCalls(), ElementsAre("dismissed", "completion"));

    navigation->present(screens[1], false);
    navigation->dismiss(false);
    host.settle();
    EXPECT_THAT(takeCalls(), ElementsAre("before", "after", "dismissed"));
}

TEST_F(Installers, PushingAndSettingTheStackRunBetweenTheirHandlers) {
    Navigation::pushViewControllerAnimated::replaceMethod(
        [this](UINavigationController& receiver, bool animated) {
            EXPECT_EQ(&receiver, navigation.get());
            noteDepth("push")(animated);
        },
        noteDepth("pushed"));
    Navigation::setViewControllersAnimated::replaceMethod(
        [this](UINavigationController&, const UIViewControllers& controllers, bool animated) {
            EXPECT_EQ(controllers, screens);
            noteDepth("set")(animated);
        },
        [this](const UIViewControllers& controllers, bool animated) {
            EXPECT_EQ(controllers, screens);
            noteDepth("was set")(animated);
        });

    navigation->pushViewController(screens[1], true);
    navigation->setViewControllers(screens, false);
    EXPECT_THAT(calls, ElementsAre("push 1 animated", "pushed 2 animated", "set 2", "was set 3"));
}

TEST_F(Installers, EachPopRunsBetweenItsHandlersWhichSeeTheResultThatTheCallerGets) {
    Navigation::Controller seenOne;
    Navigation::Popped seen;
    const auto after = noteDepth("after");
    Navigation::popViewControllerAnimated::replaceMethod(noteDepth("pop"), [&](bool animated, const auto& popped) {
        seenOne = popped;
        after(animated);
    });
    Navigation::popToViewControllerAnimated::replaceMethod(noteDepth("pop to"),
                                                           [&](const auto& target, bool animated, const auto& popped) {
                                                               seenOne = target;
                                                               seen = popped;
                                                               after(animated);
                                                           });
    Navigation::popToRootViewControllerAnimated::replaceMethod(noteDepth("pop to root"),
                                                               [&](bool animated, const auto& popped) {
                                                                   seen = popped;
                                                                   after(animated);
                                                               });

    navigation->setViewControllers(screens, false);
    EXPECT_EQ(navigation->popViewController(true), screens[2]);
    EXPECT_EQ(seenOne, screens[2]);
    EXPECT_EQ(navigation->popToViewController(screens[0], false), UIViewControllers{screens[1]});
    EXPECT_EQ(seenOne, screens[0]);
    EXPECT_EQ(seen, UIViewControllers{screens[1]});
    navigation->setViewControllers(screens, false);
    EXPECT_EQ(navigation->popToRootViewController(true), (UIViewControllers{screens[1], screens[2]}));
    EXPECT_EQ(seen, (UIViewControllers{screens[1], screens[2]}));
    EXPECT_THAT(calls, ElementsAre("pop 3 animated", "after 2 animated", "pop to 2", "after 1",
                                   "pop to root 3 animated", "after 1 animated"));

    EXPECT_EQ(navigation->popViewController(false), nullptr);
    EXPECT_EQ(seenOne, nullptr);
    EXPECT_EQ(navigation->popToViewController(screens[2], false), std::nullopt);
    EXPECT_EQ(seen, std::nullopt);
}

TEST_F(Installers, EachNewResponderIsReported) {
    VSwizzler::Responder::init::replaceMethod([this](UIResponder& responder) { note(responder.className(), false); });
    make<Screen>();
    make<UIView>();
    make<NSObject>();
    EXPECT_THAT(calls, ElementsAre("Screen", "UIView"));
}

} // namespace
} // namespace vosket
