/*
 * Checks where the card is placed, from the arithmetic of anchors up to drags, rotations and
 * changes of the theme. Most tests show the card, move it by touches or page events and compare
 * its frame with numbers derived from the screen, the theme's padding and the safe area. The frame
 * already holds the target while an animation runs; presentationFrame is what follows the clock.
 * Hence some checks come straight after an event, and others only after advancing or settling.
 */
#include "platform/UI/UIWindow.hpp"
#include "platform/Web/WKWebView.hpp"
#include "sdk/internal/DataObjects/VAnchor.hpp"
#include "sdk/internal/Systems/Presentation/Logic/VPresentationHelper.hpp"
#include "sdk/internal/Systems/Presentation/Logic/VPresentationLogicController.hpp"
#include "tests/sdk/Presentation/OverlayFixture.hpp"

#include <limits>

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Phase = UITouch::Phase;

class Placement : public OverlayFixture {
protected:
    // Holds the card by its centre, so the centre ends at the point unless a limit stops it or an
    // anchor draws it away.
    void dragCardTo(CGPoint point) { host.drag(card().center(), point); }

    void maximiseAndMinimise() {
        pageSends("maximize");
        host.settle();
        pageSends("minimize");
        host.settle();
    }
};

TEST(Geometry, AnchorsKeepToTheInsetsExceptInTheMiddle) {
    const auto window = make<UIWindow>(CGRect{0, 0, 390, 844});
    const CGSize size{100, 60};
    const UIEdgeInsets insets{.top = 50, .left = 10, .bottom = 34, .right = 40};
    using enum VAnchor;
    // Centres, not corners. topLeft is 10 + 100 / 2 = 60 by 50 + 60 / 2 = 80, and bottomRight is
    // 390 - 40 - 50 = 300 by 844 - 34 - 30 = 780. The middle is that of the window, 195 by 422;
    // between the insets it would be 180 by 430.
    const std::pair<VAnchor, CGPoint> locations[] = {
        {topLeft, {60, 80}},     {topCenter, {195, 80}},     {topRight, {300, 80}},
        {centerLeft, {60, 422}}, {centerCenter, {195, 422}}, {centerRight, {300, 422}},
        {bottomLeft, {60, 780}}, {bottomCenter, {195, 780}}, {bottomRight, {300, 780}},
        {none, {0, 0}},
    };
    for (const auto& [anchor, center] : locations) {
        EXPECT_EQ(VPresentationHelper::location(anchor, size, *window, insets), center) << description(anchor);
    }
    // A repeated anchor counts once, and the result is not sorted by distance: topLeft, 500 - 80 =
    // 420 away, precedes bottomLeft at 780 - 500 = 280.
    EXPECT_THAT(VPresentationHelper::distances({bottomLeft, topLeft, topLeft}, {60, 500}, size, *window, insets),
                ElementsAre(Pair(topLeft, 420), Pair(bottomLeft, 280)));
}

TEST_F(Placement, TheFullScreenStyleTakesTheWindowAndUnusableFramesAreIgnored) {
    start();
    EXPECT_EQ(VPresentationHelper::targetFrame(DisplayStyle::fullScreen, root(), *overlay(), {.top = 50}),
              CGRect(0, 0, 400, 800));

    const CGFloat infinity = std::numeric_limits<CGFloat>::infinity();
    for (const CGRect& frame : {CGRect{5, 5, 0, 60}, CGRect::null(), CGRect{5, 5, infinity, 60}}) {
        // For a frame without width, or one that is null or infinite, the completion must not run
        // either, so running it is the failure.
        VPresentationHelper::animate(1, strong(&root()), frame, *overlay(), [] { ADD_FAILURE(); });
        host.settle();
        EXPECT_THAT(card().frame(), isAt(minimizedFrame));
    }
}

TEST_F(Placement, ADragStopsAtThePaddingInsideTheSafeArea) {
    host.resize({400, 800}, {.top = 20, .left = 5, .bottom = 30, .right = 15});
    startShowing(ContentMode::minimized);
    // Safe area and padding add up: the left edge is 5 + 10 = 15 and the top 800 - 30 - 40 - 60 =
    // 670. The size still comes from the whole screen.
    EXPECT_THAT(card().frame(), isAt({15, 670, 100, 60}));

    dragCardTo({-500, -500});
    EXPECT_THAT(card().frame(), isAt({15, 70, 100, 60}));
    dragCardTo({5000, 5000});
    // The right limit is 400 - 15 - 10 - 100 = 275.
    EXPECT_THAT(card().frame(), isAt({275, 670, 100, 60}));
}

TEST_F(Placement, ACardThatDoesNotFitKeepsItsLeftEdgeInside) {
    // 1.25 * 400 makes the card 500 wide, so the right limit, 400 - 10 - 500 = -110, lies left of
    // the left one. The left one wins, while the drag still moves the card up by 300.
    editTheme(R"({"minimizedScreen": {"contentProportions": {"width": 1.25, "height": 0.075}}})");
    startShowing(ContentMode::minimized);
    host.drag({300, 730}, {100, 430});
    EXPECT_THAT(card().frame(), isAt({10, 400, 500, 60}));
}

TEST_F(Placement, TheHostsOwnAreaBindsOnlyTheMinimisedCardAlsoWhenTheSafeAreaIsIgnored) {
    editTheme(R"({"minimizedScreen": {"shouldAutoComputeSafeArea": false}})");
    host.resize({400, 800}, {.bottom = 30});
    startShowing(ContentMode::minimized);
    EXPECT_THAT(card().frame(), isAt(minimizedFrame));

    setVosketAreaComputation(*shop, [] { return CGRect{100, 200, 250, 300}; });
    dragCardTo({0, 800});
    // Inside the host's area the padding still applies: 100 + 10 = 110 across and 200 + 300 - 40 -
    // 60 = 400 down.
    EXPECT_THAT(card().frame(), isAt({110, 400, 100, 60}));
    pageSends("maximize");
    EXPECT_THAT(card().frame(), isAt(maximizedFrame));
}

TEST_F(Placement, TheCardReturnsToWhereItWasLeftOnlyIfTheThemeSaysSo) {
    startShowing(ContentMode::minimized);
    dragCardTo({200, 300});
    maximiseAndMinimise();
    EXPECT_EQ(card().center(), (CGPoint{200, 300}));

    editTheme(R"({"minimizedScreen": {"shouldSnapToSource": false}})");
    maximiseAndMinimise();
    EXPECT_THAT(card().frame(), isAt(minimizedFrame));
}

TEST_F(Placement, ADroppedCardGlidesToTheNearestSupportedAnchorAndRemembersIt) {
    editTheme(R"({"minimizedScreen": {"shouldSnapToAnchor": true, "supportedAnchors": ["bottomLeft", "topRight"]}})");
    startShowing(ContentMode::minimized);

    // The centre at topRight would be {340, 80}, 260 points away; the one at bottomLeft, {60,
    // 730}, is over 550 away.
    dragCardTo({100, 180});
    host.advance(0.125);
    // Half of the 0.25 seconds has passed, and the card is halfway: (100 + 340) / 2 = 220.
    EXPECT_NEAR(card().presentationFrame().midX(), 220, 1);
    host.advance(0.125);
    EXPECT_THAT(card().presentationFrame(), isAt({290, 50, 100, 60}));
    maximiseAndMinimise();
    EXPECT_THAT(card().frame(), isAt({290, 50, 100, 60}));

    editTheme(R"({"minimizedScreen": {"supportedAnchors": []}})");
    dragCardTo({100, 180});
    EXPECT_EQ(card().center(), (CGPoint{100, 180}));
}

TEST_F(Placement, ADragEndsWhenTheCardIsMaximisedAndIsNotRemembered) {
    startShowing(ContentMode::minimized);
    host.touch(Phase::began, {60, 730});
    host.touch(Phase::moved, {200, 300});
    EXPECT_EQ(card().center(), (CGPoint{200, 300}));

    pageSends("maximize");
    // The touch that began on the small card goes on, but must not move the large one; nor may a
    // new drag.
    host.touch(Phase::moved, {100, 100});
    host.touch(Phase::ended, {100, 100});
    host.drag({100, 60}, {200, 300});
    EXPECT_THAT(card().frame(), isAt(maximizedFrame));

    pageSends("minimize");
    // The drag was cut short, so {200, 300} does not count as the place where the card was left.
    EXPECT_THAT(card().frame(), isAt(minimizedFrame));
}

TEST_F(Placement, EachOrientationHasItsOwnPlaceAndOnlyTheMaximisedCardChangesItsSize) {
    startShowing(ContentMode::minimized);
    dragCardTo({300, 200});

    host.resize({800, 400});
    host.settle();
    // Landscape has no remembered place yet, so the card goes to the bottom left, at 400 - 40 - 60
    // = 300. Its size stays 100 by 60.
    EXPECT_THAT(card().frame(), isAt({10, 300, 100, 60}));
    dragCardTo({700, 100});
    pageSends("maximize");
    host.settle();
    EXPECT_THAT(card().frame(), isAt({40, 25, 720, 350}));
    // The card is 350 high, and its lowest 44 points are not the page's.
    EXPECT_THAT(support::findView<WKWebView>(card())->frame(), isAt({0, 0, 720, 306}));
    EXPECT_THAT(root().dimmingBackgroundView()->frame(), isAt({0, 0, 800, 400}));

    pageSends("minimize");
    EXPECT_EQ(card().center(), (CGPoint{700, 100}));
    host.resize({800, 1600});
    host.settle();
    // Portrait again, so the centre is the {300, 200} from the first drag. The size grows with the
    // screen: 0.25 * 800 by 0.075 * 1600.
    EXPECT_THAT(card().frame(), isAt({200, 140, 200, 120}));
    EXPECT_THAT(card().minimizedView()->frame(), isAt({0, 0, 200, 120}));
    EXPECT_TRUE(isAtRest());
}

TEST_F(Placement, TheHostsWindowBecomesKeyAgainWhenTheCardHasArrived) {
    startShowing(ContentMode::minimized);
    overlay()->makeKeyWindow();
    // Unlike the page's events, this call leaves the overlay key.
    root().updatePresentationFrameRetainWindow();
    host.settle();
    EXPECT_TRUE(overlay()->isKeyWindow());

    pageSends("maximize");
    // Just short of the 0.25 seconds that the animation lasts.
    host.advance(0.24);
    EXPECT_TRUE(overlay()->isKeyWindow());
    host.advance(0.01);
    EXPECT_TRUE(host.window()->isKeyWindow());
}

} // namespace
} // namespace vosket
