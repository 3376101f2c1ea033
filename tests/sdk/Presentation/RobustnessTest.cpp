/*
 * Puts the overlay under extreme themes, random sequences of events and calls from other threads,
 * and checks that the host stays usable. The themed tests lay extreme sizes and paddings over a
 * theme without margins, then toggle, drag and rotate. The storm tests take random steps from a
 * seed, check the state after each round and finally open the page with the shop's button. The
 * last tests call the SDK from other threads while the main thread works. Both parameterised
 * suites also allow just one kind of platform log line.
 */
#include "platform/UI/Stage.hpp"
#include "platform/UI/UIScreen.hpp"
#include "platform/UI/UIWindow.hpp"
#include "tests/sdk/Presentation/OverlayFixture.hpp"
#include "tests/support/Waiting.hpp"

#include <random>
#include <thread>

namespace vosket {
namespace {

using testing::Each;
using testing::HasSubstr;
using Phase = UITouch::Phase;

/// Whether a touch gets to the window somewhere on the screen.
bool takesInput(const UIWindow& window) {
    // Samples 400 points, from the origin to 19/20 of each side. On 400 by 800 they are 20 and 40
    // points apart, so a narrower gap can be missed.
    constexpr int steps = 20;
    const CGSize screen = UIScreen::main().bounds().size;
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            // The hit test gives the view that would get the touch, so a window covered by another
            // at that point does not count.
            const auto view = Stage::main().hitTest({column * screen.width / steps, row * screen.height / steps});
            if (view && view->window().get() == &window) {
                return true;
            }
        }
    }
    return false;
}

/// The parameters are a part of the theme, and values for it.
class HostileTheme : public OverlayFixture, public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(HostileTheme, NeverStopsTheHostOrTakesAllItsInput) {
    const auto& [screen, values] = GetParam();
    // Without a margin, so that only the card's own size leaves the host some room.
    editTheme(R"({
        "minimizedScreen": {"shouldSnapToAnchor": true, "contentPadding": null},
        "maximizedScreen": {"contentProportions": {"width": 1, "height": 1}}
    })");
    // Comes second so that the values under test replace those above. They are pasted in as the
    // text between an object's braces.
    editTheme("{\"" + screen + "\": {" + values + "}}");
    startShowing(ContentMode::minimized);

    // Both orientations are tried, because sizes and remembered places are worked out anew after a
    // rotation.
    for (const CGSize size : {CGSize{400, 800}, {800, 400}}) {
        host.resize(size);
        for (const char* event : {"maximize", "minimize"}) {
            pageSends(event);
            pageSends("showSnackbar");
            host.settle();
            host.drag(card().center(), {200, 200});
            host.settle();
            EXPECT_TRUE(card().frame().isFinite());
            EXPECT_TRUE(isAtRest());
            // A page that fills the screen exactly has its minimise control on it.
            const bool fillsScreen = card().frame() == UIScreen::main().bounds() && event == std::string("maximize");
            EXPECT_TRUE(fillsScreen || takesInput(*host.window())) << event << ' ' << card().frame();
        }
    }
    // Taking the log also empties it for the destructor. Each holds for an empty log, so themes
    // that give only finite frames pass as well.
    EXPECT_THAT(takePlatformLog(), Each(HasSubstr("Ignoring a frame that is not finite")));
}

std::vector<std::string> hostileValues() {
    std::vector<std::string> values;
    // 1e308 is itself a finite double, but times a screen side of 400 it overflows to infinity,
    // which is how a valid theme can lead to a frame that is not finite.
    const std::pair<std::string, std::string> proportions[] = {
        {"0", "0"}, {"0", "0.5"},   {"-0.5", "0.5"},  {"-3", "-3"},       {"1", "1"},        {"3", "0.5"},
        {"2", "2"}, {"1e9", "0.1"}, {"1e-9", "1e-9"}, {"1e308", "1e308"}, {"0.1", "-1e308"},
    };
    for (const auto& [width, height] : proportions) {
        values.push_back(
            (testing::Message() << R"("contentProportions": {"width": )" << width << R"(, "height": )" << height << '}')
                .GetString());
    }
    // Here the overflow comes from adding: 1e308 on two opposite sides makes 2e308, beyond the
    // largest double of about 1.8e308.
    for (const char* number : {"0", "-500", "5000", "1e308", "-1e308"}) {
        testing::Message text;
        text << R"("contentPadding": {"top": )" << number << R"(, "left": )" << number << R"(, "bottom": )" << number
             << R"(, "right": )" << number << R"(}, "contentBorder": {"color": "#000000", "width": )" << number
             << R"(}, "contentCorners": {"clipTopLeft": true, "clipTopRight": true, "clipBottomLeft": true,)"
             << R"("clipBottomRight": true, "radius": )" << number << '}';
        values.push_back(text.GetString());
    }
    return values;
}

// 11 proportions and 5 numbers make 16 values, and with two screens 32 tests.
INSTANTIATE_TEST_SUITE_P(Robustness, HostileTheme,
                         testing::Combine(testing::Values("minimizedScreen", "maximizedScreen"),
                                          testing::ValuesIn(hostileValues())));

// A screen without the SDK's button. A new one is made for each push, so no controller is pushed
// twice.
class OtherScreen : public UIViewController {};

/// The parameter is the seed.
class Storm : public OverlayFixture, public testing::WithParamInterface<unsigned> {
protected:
    // Set in the constructor because the host takes its root at the launch, which start() brings
    // about.
    Storm() { hostRoot = navigation; }

    double upTo(double limit) { return std::uniform_real_distribution(0.0, limit)(random); }

    template <class Choice>
    Choice oneOf(std::initializer_list<Choice> choices) {
        // The list must not be empty, as the remainder would then divide by zero. The choices are
        // all evaluated before one is picked, so random arguments use up numbers even when they
        // are not chosen.
        return std::data(choices)[random() % choices.size()];
    }

    CGPoint somewhere() {
        const CGRect screen = UIScreen::main().bounds();
        // Two of three picks aim at the card or the shop's button, which evenly spread points
        // would seldom hit. card() needs the overlay, so the storm begins only after start().
        return oneOf({card().center(), support::screenCenter(*shop->button),
                      CGPoint{upTo(screen.width()), upTo(screen.height())}});
    }

    void doAnything() {
        // The type is spelled out because each lambda has a type of its own, from which no common
        // one can be deduced. One of the eleven actions is picked, then called by the parentheses
        // at the end.
        oneOf<std::function<void()>>({
            [&] {
                pageSends(oneOf({"minimize", "maximize", "leave", "showSnackbar", "vosketInitiated", "loaded"}));
            },
            [&] {
                pageSends("presentUI", {{"mode", oneOf({"minimized", "maximized"})}});
            },
            [&] {
                pageSends("openShare", {{"to", oneOf({"snapchat", "facebook", "email", "whatsapp"})},
                                        {"link", oneOf({"https://shop.example", "file:///"})}});
            },
            [&] {
                root().dismiss(oneOf({true, false}));
            },
            [&] {
                // With moved listed twice, half of the touches are moves, so drags get longer. A
                // touch may be left unfinished.
                host.touch(oneOf({Phase::began, Phase::moved, Phase::moved, Phase::ended}), somewhere());
            },
            [&] { host.tap(somewhere()); },
            [&] {
                // The 1 keeps both sides above zero.
                host.resize({1 + upTo(1200), 1 + upTo(1200)});
            },
            [&] {
                // The limit is drawn first, so short waits that stop in the middle of an animation
                // are common.
                host.advance(upTo(oneOf({0.01, 0.3, 1.0})));
            },
            [&] {
                oneOf({VosketSDK::hideDisplay, VosketSDK::showDisplay, VosketSDK::minimizeDisplay})();
            },
            [&] {
                navigation->pushViewController(make<OtherScreen>(), oneOf({true, false}));
            },
            [&] {
                navigation->popToRootViewController(oneOf({true, false}));
            },
        })();
    }

    // All choices come from this generator, so with the same standard library a seed that failed
    // draws the same numbers again.
    std::mt19937 random{GetParam()};
    std::shared_ptr<UINavigationController> navigation = make<UINavigationController>(shop);
};

TEST_P(Storm, EndsInAConsistentStateFromWhichTheButtonStillOpensThePage) {
    // Only mail has a handler, so shares can end in an opened link, the in-app browser or an
    // alert.
    host.desktop().schemesWithHandlers = {"mailto"};
    start();
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        for (int step = 0; step < 30; ++step) {
            doAnything();
        }
        // Ends a touch that the steps may have left down, as a drag still under way would keep the
        // card from its resting state.
        host.touch(Phase::cancelled, {});
        host.settle();

        // At rest just one face is visible, and the dimming goes with the large one. Halfway
        // values would mean that an interrupted animation was not completed.
        const CGFloat largeFaceAlpha = root().containerState() == ContentMode::maximized ? 1 : 0;
        EXPECT_EQ(card().maximizedView()->alpha(), largeFaceAlpha);
        EXPECT_EQ(card().minimizedView()->alpha(), 1 - largeFaceAlpha);
        EXPECT_EQ(root().dimmingBackgroundView()->alpha(), largeFaceAlpha);
        EXPECT_THAT(card().bounds(), isAt({{}, root().contentSize()}));
        // An overlay that presents nothing has to be invisible.
        EXPECT_TRUE(presentation().presentationActive() || overlay()->alpha() == 0);
        EXPECT_TRUE(isAtRest());
    }

    // Clears away whatever the storm left: a sheet over the card, the page's display, and screens
    // on top of the shop, whose button could not be tapped through them. The resize brings back
    // the screen for which maximizedFrame holds.
    root().dismiss(false);
    pageSends("leave");
    navigation->popToRootViewController(false);
    host.resize({400, 800});
    host.settle();
    host.tap(*shop->button);
    host.settle();
    EXPECT_EQ(presentation().presentationState(), State::shown);
    EXPECT_EQ(overlay()->alpha(), 1);
    EXPECT_THAT(card().frame(), isAt(maximizedFrame));
    EXPECT_TRUE(tapReachesHost({5, 400}));

    // Shares that arrive while a sheet is open log this line. Any other line fails the test.
    EXPECT_THAT(takePlatformLog(), Each(HasSubstr("cannot present while it presents")));
}

// The end of the range is excluded, so the seeds are 1 to 8, each with 12 * 30 = 360 steps.
INSTANTIATE_TEST_SUITE_P(Robustness, Storm, testing::Range(1U, 9U));

using OtherThreads = OverlayFixture;

TEST_F(OtherThreads, AMinimiseNoticeIsCarriedOutOnTheMainThread) {
    startShowing(ContentMode::maximized);
    // Joining at once makes sure that the notice has been posted before the checks.
    std::jthread([] {
        NSNotificationCenter::defaultCenter()->post({.name = VosketNotifications::userTriggerMinimizeNotification()});
    }).join();

    // Reads the scripts directly, because takeScripts() would run the main queue and so hide
    // whether the other thread had done the work itself.
    EXPECT_THAT(page().scripts, testing::IsEmpty());
    EXPECT_THAT(takeScripts(), testing::ElementsAre("trigger_toggle_event();"));
}

TEST_F(OtherThreads, TheHostsRequestsMeetThePagesEventsAndScreenChanges) {
    constexpr int rounds = 40;
    const auto navigation = make<UINavigationController>(shop);
    hostRoot = navigation;
    startShowing(ContentMode::maximized);
    // Captures nothing, so the two threads share no state of the test's own; rounds is a constant
    // and needs no capture.
    const auto callSDK = [] {
        for (int round = 0; round < rounds; ++round) {
            VosketSDK::appendWithWhiteList(std::to_string(round));
            VosketSDK::appendWithBlackList(std::to_string(round));
            VosketSDK::hideDisplay();
            VosketSDK::showDisplay();
            VosketSDK::minimizeDisplay();
            VosketSDK::clearScreensBlackList();
            VosketSDK::report(make<VosketTransactionRequest>(Dictionary{{"order", round}}));
        }
    };

    {
        // Both threads are joined at the end of this block, so all their calls have returned
        // before the reports are counted.
        const std::jthread first(callSDK);
        const std::jthread second(callSDK);
        for (int round = 0; round < rounds; ++round) {
            navigation->pushViewController(make<OtherScreen>(), false);
            // Also runs the main queue, so work handed over by the threads mixes with the page's
            // events and the changes of screen.
            pageSends(round % 2 == 0 ? "minimize" : "maximize");
            navigation->popViewController(false);
        }
    }
    // Calls that have returned may still have work queued, hence the wait. Each of the 2 * 40 = 80
    // reports has to arrive exactly once; the scripts are only read, not taken, so the count
    // carries over from one check to the next.
    EXPECT_TRUE(support::waitUntil([&] {
        const auto isReport = [](const std::string& script) {
            return withoutOriginCheck(script).starts_with("trigger_report");
        };
        return std::ranges::count_if(page().scripts, isReport) == std::ptrdiff_t{2} * rounds;
    }));
}

} // namespace
} // namespace vosket
