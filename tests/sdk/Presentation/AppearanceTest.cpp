#include "platform/UI/UIImageView.hpp"
#include "platform/UI/UILabel.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VSnackbarView.hpp"
#include "tests/sdk/Presentation/OverlayFixture.hpp"

namespace vosket {
namespace {

constexpr double tolerance = 1e-6;

class Appearance : public OverlayFixture {
protected:
    /// A moment of an animation, by the time since the moment before.
    struct Keyframe {
        TimeInterval after;
        CGFloat alpha;
    };

    void expectAlphas(const UIView& view, std::initializer_list<Keyframe> keyframes) {
        for (const auto& [after, alpha] : keyframes) {
            host.advance(after);
            EXPECT_NEAR(view.presentationAlpha(), alpha, tolerance) << "after another " << after;
        }
    }

    /// The icon on its way to the card, or null.
    static std::shared_ptr<UIImageView> flyingIcon() {
        return std::dynamic_pointer_cast<UIImageView>(root().view()->subviews().back());
    }

    void addOfferingAnswered(const std::string& answer) {
        host.tap(*shop->button);
        page().answer(Value(answer));
    }
};

TEST_F(Appearance, TheFacesAndTheVeilCrossFadeThroughTheirKeyframes) {
    startShowing(ContentMode::minimized);
    const UIView& small = *card().minimizedView();
    const UIView& large = *card().maximizedView();
    const UIView& veil = *root().dimmingBackgroundView();
    const std::tuple<TimeInterval, CGFloat, CGFloat> keyframes[] = {
        {0, 0, 1}, {0.12, 0.3, 0.7}, {0.16, 0.7, 0.4}, {0.12, 1, 0}};

    for (const bool maximises : {true, false}) {
        pageSends(maximises ? "maximize" : "minimize");
        for (const auto& [after, coming, leaving] : keyframes) {
            host.advance(after);
            EXPECT_NEAR(large.presentationAlpha(), maximises ? coming : leaving, tolerance);
            EXPECT_NEAR(veil.presentationAlpha(), maximises ? coming : leaving, tolerance);
            EXPECT_NEAR(small.presentationAlpha(), maximises ? leaving : coming, tolerance);
        }
    }

    host.settle();
    pageSends("minimize");
    EXPECT_TRUE(isAtRest());
}

TEST_F(Appearance, AReversedCrossFadeGoesOnFromWhatIsShownAndTheLastModeWins) {
    startShowing(ContentMode::minimized);
    pageSends("maximize");
    host.advance(0.12);
    pageSends("minimize");

    expectAlphas(*card().maximizedView(), {{0, 0.3}, {0.12, 0.7}, {0.28, 0}});
    host.settle();
    EXPECT_EQ(card().minimizedView()->alpha(), 1);
    EXPECT_EQ(card().maximizedView()->alpha(), 0);
    EXPECT_EQ(root().dimmingBackgroundView()->alpha(), 0);
}

TEST_F(Appearance, TheCardTakesEachModesStyleFromTheTheme) {
    editTheme(R"({
        "minimizedScreen": {
            "titleText": "Mine", "titleColor": "#FF0000", "iconImage": "shape_heart", "iconColor": "#00FF00",
            "contentShadow": {"opacity": 0.5, "radius": 7, "offset": {"width": 1, "height": 2}, "color": "#000000"}
        },
        "maximizedScreen": {
            "actionImage": "no_such_image",
            "contentBorder": {"width": 3, "color": "#0000FF"},
            "contentCorners": {"radius": 5, "clipTopLeft": true, "clipTopRight": false, "clipBottomLeft": false,
                               "clipBottomRight": false}
        }
    })");
    startShowing(ContentMode::minimized);
    const auto& face = *card().minimizedView();
    EXPECT_EQ(face.stateLabel()->text(), "Mine");
    EXPECT_EQ(face.stateLabel()->textColor(), UIColor::rgb(0xFF0000));
    EXPECT_EQ(face.stateIcon()->image().value().path().stem(), "shape_heart");
    EXPECT_EQ(face.stateIcon()->tintColor(), UIColor::rgb(0x00FF00));
    EXPECT_FALSE(card().maximizedView()->actionIcon()->image());
    EXPECT_EQ(card().layer().shadowRadius(), 7);
    EXPECT_EQ(card().layer().borderWidth(), 0);

    pageSends("maximize");
    EXPECT_EQ(card().layer().borderWidth(), 3);
    EXPECT_EQ(card().layer().cornerRadius(), 5);
    EXPECT_EQ(card().layer().shadowPath().value().roundedCorners, UIRectCorner::topLeft);
}

TEST_F(Appearance, TheTextsOfTheBuiltInThemeFit) {
    MobileSDKManager::shared().setThemeSettings(VSDKSettings::fallback());
    startShowing(ContentMode::minimized);
    pageSends("showSnackbar");

    const std::pair<const UIView&, const UILabel&> texts[] = {
        {*card().minimizedView(), *card().minimizedView()->stateLabel()},
        {*root().snackbarView(), *root().snackbarView()->contentLabel()},
    };
    for (const auto& [view, label] : texts) {
        const CGRect frame = label.convertTo(label.bounds(), &view);
        EXPECT_GE(frame.width(), label.intrinsicContentSize().width);
        EXPECT_TRUE(view.bounds().contains(frame.origin) && view.bounds().contains({frame.maxX(), frame.maxY()}))
            << frame << " in " << view.bounds();
    }
}

TEST_F(Appearance, TheSnackbarFillsThePaddingBelowTheCardAndFollowsARotation) {
    host.resize({400, 800}, {.bottom = 14});
    startShowing(ContentMode::minimized);
    const UIView& snackbar = *root().snackbarView();
    pageSends("showSnackbar");
    EXPECT_THAT(snackbar.presentationFrame(), isAt({0, 746, 400, 40}));

    const auto constraintCount = [&] { return root().view()->constraints().size() + snackbar.constraints().size(); };
    const std::size_t before = constraintCount();
    host.resize({800, 400});
    EXPECT_THAT(snackbar.frame(), isAt({0, 360, 800, 40}));
    EXPECT_EQ(constraintCount(), before);
}

TEST_F(Appearance, TheSnackbarShowsForThreeSecondsFromTheLatestRequest) {
    startShowing(ContentMode::minimized);
    const UIView& snackbar = *root().snackbarView();

    pageSends("showSnackbar");
    expectAlphas(snackbar, {{0.01, 0}, {0.45, 0.5}, {0.45, 1}, {0.6, 1}});
    pageSends("showSnackbar");
    expectAlphas(snackbar, {{0.01, 1}, {2.1, 1}, {0.45, 0.5}, {0.45, 0}});
    EXPECT_TRUE(isAtRest());
}

TEST_F(Appearance, AnAddedOfferingFliesFromTheTapToTheMinimisedCard) {
    startShowing(ContentMode::minimized);
    addOfferingAnswered("adding");
    const auto icon = flyingIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->image());

    expectAlphas(*icon, {{0.01, 0}, {0.15, 1}});
    EXPECT_THAT(icon->presentationFrame(), isAt({275, 95, 50, 50}));
    host.drag(card().center(), {200, 200});
    expectAlphas(*icon, {{1.2, 1}});
    EXPECT_THAT(icon->presentationFrame(), isAt({35, 705, 50, 50}));
    expectAlphas(*icon, {{0.075, 0.5}, {0.075, 0}});
    EXPECT_EQ(flyingIcon(), nullptr);
}

TEST_F(Appearance, NoIconFliesForOtherAnswersWithoutATapOrToTheMaximisedCard) {
    startShowing(ContentMode::minimized);
    for (const char* answer : {"duplicate", "new-session", "error"}) {
        addOfferingAnswered(answer);
        EXPECT_EQ(flyingIcon(), nullptr) << answer;
    }

    MobileSDKManager::shared().presentVosket(make<VosketOfferingRequest>());
    host.settle();
    page().answer(Value("adding"));
    EXPECT_EQ(flyingIcon(), nullptr);

    host.tap(*shop->button);
    pageSends("maximize");
    page().answer(Value("adding"));
    EXPECT_EQ(flyingIcon(), nullptr);
}

} // namespace
} // namespace vosket
