/*
 * Compares single pixels of the host's drawing scene with the colours they should have, at rest
 * and after a drag, an animation, scrolling and a new window size. Frames and colours come from
 * the header that the scene itself uses, so points given relative to them move along with it. The
 * host starts as the fixture is built, and SetUp waits for the middle of the card.
 */
#include "tests/e2e/Screen/host/Scenes.hpp"
#include "tests/e2e/support/EndToEndTest.hpp"

namespace {

using namespace scenes;
using namespace scenes::drawing;

class DrawingTest : public support::EndToEndTest {
protected:
    void SetUp() override { ASSERT_TRUE(display.shows(blue, card.origin + CGPoint{100, 60})); }

    void expectCardAt(CGPoint origin) {
        struct Case {
            const char* part;
            CGPoint point;
            UIColor color;
        };
        // Black at an opacity of 0.6 leaves 0.4 of the white behind it: 0.4 × 255 is 102, or 0x66.
        const UIColor shadow = UIColor::rgb(0x666666);
        // Points count from the card's corner. The border is 6 wide, so y 5 is red and y 6 is
        // blue. The corner's circle has its centre at {40, 40} and a radius of 40: {4, 4} is about
        // 51 away and outside, {13, 13} about 38 away and in the border.
        const Case cases[] = {
            {"fill", {100, 60}, blue},
            {"inner edge of the fill", {100, 6}, blue},
            {"outer edge of the border", {100, 0}, red},
            {"inner edge of the border", {100, 5}, red},
            {"above the card", {100, -1}, white},
            {"beyond the rounded top left corner", {4, 4}, white},
            {"border along the top left curve", {13, 13}, red},
            {"square top right corner", {199, 0}, red},
            {"square bottom left corner", {0, 119}, red},
            {"shadow behind the rounded bottom right corner", {186, 115}, shadow},
            {"shadow", {100, 130}, shadow},
            {"below the shadow", {100, 165}, white},
            {"beyond the shadow's rounded corner", {199, 149}, white},
        };
        for (const auto& [part, point, color] : cases) {
            EXPECT_TRUE(display.shows(color, origin + point, 10)) << part;
        }
        // The shadow ends at 120 + 30 = 150, where the blur is half way: (0.4 + 1) / 2 = 0.7.
        const double blurredEdge = display.screenshot().colorAt(origin + CGPoint{100, 150}).red;
        EXPECT_NEAR(blurredEdge, (shadow.red + white.red) / 2, 0.1);
    }

    support::ChildProcess& host = launch({SCREEN_HOST, "drawing"});
};

TEST_F(DrawingTest, ACardHasItsFillCornersBorderAndShadowAlsoAfterADrag) {
    expectCardAt(card.origin);

    // Moves by {60, 250}, which takes the origin from {40, 60} to {100, 310}.
    display.drag({140, 120}, {200, 370});
    ASSERT_TRUE(host.prints("dropped at {100, 310}"));
    expectCardAt({100, 310});
    EXPECT_TRUE(display.shows(white, {140, 120}));
}

TEST_F(DrawingTest, AClickStartsAnAnimationAfterWhichNoFrameIsDrawn) {
    display.click(button(Action::slide));
    ASSERT_TRUE(host.prints("at rest"));
    expectCardAt({40, 400});
}

TEST_F(DrawingTest, ImagesAreSharpAtAnySizeAndTemplatesTakeTheTint) {
    for (const auto& [frame, color] : {std::pair{image, green}, {tintedImage, red}}) {
        // The image changes in its middle, so two neighbouring pixels show whether that edge is
        // sharp.
        EXPECT_TRUE(display.shows(color, {frame.midX() - 1, frame.midY()}, 10));
        EXPECT_TRUE(display.shows(white, {frame.midX(), frame.midY()}, 10));
    }
}

TEST_F(DrawingTest, TheWheelScrollsTheViewUnderThePointer) {
    const CGPoint inside{scroller.midX(), scroller.midY()};
    ASSERT_TRUE(display.shows(green, inside));
    display.scroll(inside, 8);
    EXPECT_TRUE(display.shows(red, inside));
    display.scroll(inside, -8);
    EXPECT_TRUE(display.shows(green, inside));
}

TEST_F(DrawingTest, TheScreenFollowsTheWindowsSize) {
    EXPECT_EQ(display.windowTitle(), "Screen Host");
    EXPECT_EQ(display.windowSize(), (platform::CGSize{390, 844}));
    display.resizeWindow({900, 500});
    // The last pixel of a window of 900 by 500.
    EXPECT_TRUE(display.shows(white, {899, 499}));
}

} // namespace
