/*
 * Checks what an animated view shows over time and when its completions run. The model value
 * changes at once, while the presentation value follows the clock, which moves only when a test
 * advances the host. Completions are recorded by name as finished or replaced, so the tests can
 * compare both their order and their outcome.
 */
#include "platform/Dispatch/RunLoop.hpp"
#include "tests/platform/UIViews/Fixtures.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace platform {
namespace {

using enum UIViewAnimationOptions;
using testing::ElementsAre;
using testing::IsEmpty;

class Animation : public testing::Test {
protected:
    Animation() {
        host.launch();
        view = addPlaced(*host.window(), {0, 0, 100, 100});
        host.settle();
    }

    AnimationCompletion record(const std::string& name) {
        return [this, name](bool finished) { completions.push_back(name + (finished ? " finished" : " replaced")); };
    }

    void fade(CGFloat alpha, TimeInterval duration, AnimationCompletion completion = {}) {
        UIView::animate(
            {.duration = duration, .options = curveLinear}, [&] { view->setAlpha(alpha); }, std::move(completion));
    }

    void addAlphaKeyframe(double start, double duration, CGFloat alpha) {
        UIView::addKeyframe(start, duration, [&] { view->setAlpha(alpha); });
    }

    // Moves the clock on before reading, so successive calls add up: 0.5 and then 0.25 reads the
    // picture at 0.75.
    CGFloat alphaAfter(TimeInterval interval) {
        host.advance(interval);
        return view->presentationAlpha();
    }

    support::HeadlessHost host;
    std::shared_ptr<UIView> view;
    std::vector<std::string> completions;
};

TEST_F(Animation, TheValueChangesAtOnceAndItsPictureAfterTheDelay) {
    UIView::animate(
        {.duration = 1, .delay = 0.5, .options = curveLinear}, [&] { view->setAlpha(0); }, record("fade"));
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_TRUE(UIView::isAnyAnimationRunning());
    EXPECT_EQ(alphaAfter(0.5), 1);
    EXPECT_EQ(alphaAfter(0.25), 0.75);
    EXPECT_THAT(completions, IsEmpty());

    const int frames = host.desktop().frames;
    EXPECT_EQ(alphaAfter(0.75), 0);
    EXPECT_THAT(completions, ElementsAre("fade finished"));
    EXPECT_FALSE(UIView::isAnyAnimationRunning());
    // A single jump of the clock draws a single frame, and nothing more is drawn once the
    // animation is over.
    EXPECT_EQ(host.desktop().frames, frames + 1);
}

TEST_F(Animation, CurvesBendTheWay) {
    for (const auto& [curve, expected] :
         {std::pair(curveEaseIn, 0.076), {curveEaseInOut, 0.156}, {curveEaseOut, 0.383}}) {
        // Also ends the previous round's animation, which is only a quarter through. A straight
        // line would give 0.25 at this point; easing in lags behind it and easing out runs ahead.
        view->setAlpha(0);
        UIView::animate({.duration = 1, .options = curve}, [&] { view->setAlpha(1); });
        EXPECT_NEAR(alphaAfter(0.25), expected, 0.001);
    }
}

TEST_F(Animation, CompletesLaterEvenWithNothingToShow) {
    const auto detached = make<UIView>();
    UIView::animate(
        {.duration = notANumber, .delay = -1}, [] {}, record("empty"));
    UIView::animate(
        {.duration = 1}, [&] { detached->setAlpha(0); }, record("detached"));
    // The view is destroyed as the block returns, yet the completion still waits its two seconds.
    // The invalid times of the first animation do not stop its completion either.
    UIView::animate(
        {.duration = 2}, [] { make<UIView>()->setAlpha(0); }, record("destroyed"));
    EXPECT_THAT(completions, IsEmpty());
    EXPECT_FALSE(UIView::isAnyAnimationRunning());
    host.advance(2);
    EXPECT_THAT(completions, ElementsAre("empty finished", "detached finished", "destroyed finished"));
}

TEST_F(Animation, ASuccessorStartsFromThePictureAndCompletesAfterTheOneItReplaced) {
    fade(0, 1, record("out"));
    host.advance(0.5);
    // Starts from the picture at 0.5, so half a second later it shows 0.5 + 0.5 * 0.5 = 0.75. The
    // replaced completion is due now but is not called from inside this call.
    fade(1, 1, record("in"));
    EXPECT_THAT(completions, IsEmpty());
    EXPECT_EQ(alphaAfter(0.5), 0.75);
    EXPECT_EQ(alphaAfter(0.5), 1);
    EXPECT_THAT(completions, ElementsAre("out replaced", "in finished"));
}

TEST_F(Animation, AnEqualTargetReplacesNothingButIsReplacedInTurn) {
    fade(0, 1, record("first"));
    // The alpha is 0 already, so the first fade keeps running and shows 0.5 after half a second; a
    // four-second fade from 1 would show 0.875. The next change replaces both.
    fade(0, 4, record("equal"));
    EXPECT_EQ(alphaAfter(0.5), 0.5);
    EXPECT_THAT(completions, IsEmpty());

    fade(1, 0, record("last"));
    host.advance(0);
    EXPECT_THAT(completions, ElementsAre("first replaced", "equal replaced", "last finished"));
    EXPECT_FALSE(RunLoop::nextTimerDeadline());
}

TEST_F(Animation, ABurstOfReplacementsHoldsNoTimerAndCompletesInOrder) {
    constexpr int count = 1000;
    for (int index = 0; index < count; ++index) {
        // Targets alternate between 0 and 1, so each fade differs from the one before and replaces
        // it.
        fade(index % 2, 1, record(std::to_string(index)));
    }
    // Only the last one still runs.
    EXPECT_EQ(RunLoop::nextTimerDeadline(), Clock::current().now() + 1);
    host.advance(0);
    ASSERT_EQ(completions.size(), count - 1U);
    for (int index = 0; index < count - 1; ++index) {
        EXPECT_EQ(completions[index], std::to_string(index) + " replaced");
    }
    host.advance(1);
    EXPECT_EQ(completions.back(), std::to_string(count - 1) + " finished");
    EXPECT_FALSE(UIView::isAnyAnimationRunning());
    EXPECT_FALSE(RunLoop::nextTimerDeadline());
}

TEST_F(Animation, OneReplacedInPartMovesOnAndCompletesBeforeItsSuccessor) {
    UIView::animate(
        {.duration = 1, .options = curveLinear},
        [&] {
            view->setAlpha(0);
            view->setFrame({100, 0, 100, 100});
        },
        record("both"));
    // Takes over the alpha alone. The first animation counts as replaced from then on, but its
    // frame keeps moving and is at 50 of 100 after half a second.
    fade(1, 0.5, record("alpha"));
    host.advance(0);
    EXPECT_THAT(completions, ElementsAre("both replaced"));
    EXPECT_EQ(alphaAfter(0.5), 1);
    EXPECT_EQ(view->presentationFrame(), CGRect(50, 0, 100, 100));
    EXPECT_THAT(completions, ElementsAre("both replaced", "alpha finished"));
    host.advance(0.5);
    EXPECT_FALSE(UIView::isAnyAnimationRunning());
}

TEST_F(Animation, ADirectChangeTakesOverItsPropertyAlone) {
    UIView::animate({.duration = 1, .options = curveLinear}, [&] {
        view->setFrame({100, 100, 200, 200});
        view->setAlpha(0);
    });
    host.advance(0.5);
    // Equal to the value already set, so the fade goes on and shows 0.5. The new frame differs
    // only in its origin, which jumps to (40, 100) as a whole, while the size keeps animating and
    // is halfway at 150.
    view->setAlpha(0);
    view->setFrame({40, 100, 200, 200});
    EXPECT_EQ(view->presentationFrame(), CGRect(40, 100, 150, 150));
    EXPECT_EQ(view->presentationAlpha(), 0.5);
}

TEST_F(Animation, KeyframesHoldTheirValueInGapsAndRestartFromThePicture) {
    view->setAlpha(0);
    const auto flash = [&] {
        // Alpha rises during the first second, holds until the third and falls during the fourth.
        // The second run begins at 0.5, where the picture was, so half a second in it shows 0.75.
        UIView::animateKeyframes({.duration = 4}, [&] {
            addAlphaKeyframe(0, 0.25, 1);
            addAlphaKeyframe(0.75, 0.25, 0);
        });
    };
    flash();
    EXPECT_EQ(alphaAfter(0.5), 0.5);
    EXPECT_EQ(alphaAfter(2), 1);
    EXPECT_EQ(alphaAfter(1), 0.5);
    flash();
    EXPECT_EQ(alphaAfter(0.5), 0.75);
    EXPECT_EQ(alphaAfter(2), 1);
    EXPECT_EQ(alphaAfter(1.5), 0);
}

TEST_F(Animation, CubicKeyframesPassThroughTheirValuesWithoutAKinkOrAnOvershoot) {
    UIView::animateKeyframes({.duration = 1, .options = calculationModeCubic}, [&] {
        addAlphaKeyframe(0, 0.3, 0.3);
        addAlphaKeyframe(0.3, 0.4, 0.7);
        addAlphaKeyframe(0.7, 0.3, 1);
    });
    // Starts with the value at time 0, so the index counts hundredths of a second.
    std::vector<CGFloat> alphas{1};
    while (alphas.size() <= 100) {
        alphas.push_back(alphaAfter(0.01));
    }
    EXPECT_NEAR(alphas[30], 0.3, 1e-6);
    EXPECT_NEAR(alphas[70], 0.7, 1e-6);
    EXPECT_TRUE(std::is_sorted(alphas.begin() + 30, alphas.end()));
    // Alpha falls from 1 to 0.3 and turns upward here. Steps of nearly equal size on both sides
    // mean that the curve has no corner.
    EXPECT_NEAR(alphas[30] - alphas[29], alphas[31] - alphas[30], 0.005);
    EXPECT_NEAR(alphas[70] - alphas[69], 0.01, 0.001);
}

TEST_F(Animation, LayoutInsideTheBlockAnimates) {
    const auto inner = addConstrained(*view);
    pin(*inner, *view, 10);
    host.settle();
    UIView::animate({.duration = 1, .options = curveLinear}, [&] {
        view->setFrame({0, 0, 200, 300});
        // Without this, the inner view would get its new frame in a later layout pass, outside the
        // block, and would not animate.
        view->layoutIfNeeded();
    });
    host.advance(0.5);
    EXPECT_EQ(inner->frame(), CGRect(10, 10, 180, 280));
    EXPECT_EQ(inner->presentationFrame(), CGRect(10, 10, 130, 180));

    // The option does the layout here. It starts from the picture, so the width goes from 130
    // towards 30 and is 80 at the half.
    UIView::animate({.duration = 1, .options = curveLinear | layoutSubviews}, [&] { view->setFrame({0, 0, 50, 100}); });
    host.advance(0.5);
    EXPECT_EQ(inner->presentationFrame(), CGRect(10, 10, 80, 130));
}

} // namespace
} // namespace platform
