/*
 * Checks native widgets that are embedded among views: how they are stacked and clipped, who gets
 * the pointer and the keyboard, and how they follow an animation. A missing event can't be waited
 * for, so the tests send a later input, wait for its line and only then search the output for what
 * must not be there.
 */
#include "tests/e2e/Screen/host/Scenes.hpp"
#include "tests/e2e/support/EndToEndTest.hpp"

#include <gmock/gmock.h>

namespace {

using namespace scenes;
using namespace scenes::widgets;
using testing::Not;

// The lower widget starts at {20, 100}, so this point is {100, 50} inside it.
constexpr CGPoint onLowerAlone = {120, 150};
constexpr CGPoint onCover = {60, 260};
constexpr CGPoint onBothWidgets = {250, 260};

class EmbeddingTest : public support::EndToEndTest {
protected:
    void SetUp() override { ASSERT_TRUE(display.shows(green, onLowerAlone)); }

    /// Returns when the host has handled all earlier input.
    void tapCover() {
        display.click(onCover);
        ASSERT_TRUE(host.prints("cover tapped"));
    }

    support::ChildProcess& host = launch({SCREEN_HOST, "widgets"});
};

TEST_F(EmbeddingTest, AWidgetIsStackedClippedAndFadedWithItsView) {
    EXPECT_TRUE(display.shows(red, onCover));
    EXPECT_TRUE(display.shows(blue, onBothWidgets));
    EXPECT_TRUE(display.shows(white, lower.origin + CGPoint{4, 4}));

    display.click(button(Action::fadeLower));
    // Half of the green over white leaves red and blue at about 128, or 0x80.
    EXPECT_TRUE(display.shows(UIColor::rgb(0x80FF80), onLowerAlone));
}

TEST_F(EmbeddingTest, ThePointerGoesWhereTheHitTestSays) {
    display.scroll(onCover, 1);
    tapCover();
    display.click(onBothWidgets);
    EXPECT_TRUE(host.prints("upper clicked at {30, 20}"));
    EXPECT_THAT(host.output(), Not(testing::ContainsRegex("lower (clicked|scrolled)")));

    display.click(onLowerAlone);
    EXPECT_TRUE(host.prints("lower clicked at {100, 50}"));
    display.scroll(onLowerAlone, 1);
    EXPECT_TRUE(host.prints("lower scrolled"));

    display.click(button(Action::removeUpper));
    ASSERT_TRUE(display.shows(green, onBothWidgets));
    display.click(onBothWidgets);
    // The same point on the screen was {30, 20} in the upper widget, and is {230, 160} in the
    // lower one.
    EXPECT_TRUE(host.prints("lower clicked at {230, 160}"));
}

TEST_F(EmbeddingTest, AWidgetLosesTheKeyboardToAClickElsewhereAndWhenItIsHidden) {
    display.click(onLowerAlone);
    display.type("a");
    EXPECT_TRUE(host.prints("lower key a"));
    display.click(onCover);
    EXPECT_TRUE(host.prints("lower lost the focus"));
    display.type("b");

    display.click(onLowerAlone);
    display.pressKey("Escape");
    EXPECT_TRUE(host.prints("lower lost the focus"));
    display.type("c");
    // One pixel further on, so that this click would print {101, 51} and differ from the earlier
    // ones. The dot in the pattern below stands for the brace.
    display.click(onLowerAlone + CGPoint{1, 1});
    tapCover();
    EXPECT_THAT(host.output(), Not(testing::ContainsRegex("key b|key c|clicked at .101")));
}

TEST_F(EmbeddingTest, AnAnimatedWidgetGetsItsFinalSizeOnceAndInputAtItsNewPlace) {
    // Passes the line of the first size, so the next one found is the first after the growth. A
    // size from the middle of the animation would show up there.
    ASSERT_TRUE(host.prints("lower resized to {300, 200}"));
    display.click(button(Action::growLower));
    EXPECT_EQ(host.lineAfter("lower resized to "), "{360, 400}");
    ASSERT_TRUE(display.shows(green, {100, grownLower.maxY() - 1}));

    display.click(onLowerAlone);
    // Any line of the lower widget would match, so a second resize would fail here too. The click
    // is at {110, 100} because the widget now starts at {10, 50}.
    EXPECT_EQ(host.lineAfter("lower "), "clicked at {110, 100}");
}

TEST_F(EmbeddingTest, ThePasteboardIsTheDesktopsClipboard) {
    display.click(button(Action::copy));
    display.click({entry.midX(), entry.midY()});
    display.pressKey("ctrl+v");
    EXPECT_TRUE(host.prints("entry holds Grüße"));
}

} // namespace
