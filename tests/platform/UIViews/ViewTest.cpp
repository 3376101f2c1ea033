#include "platform/UI/UIButton.hpp"
#include "tests/platform/UIViews/Fixtures.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(View, KeepsItsTreeATreeAndTellsObservers) {
    auto root = make<UIView>();
    int changes = 0;
    auto token = root->observeSubviews([&] { ++changes; });
    const auto a = addPlaced(*root, {});
    const auto b = addPlaced(*root, {});
    root->addSubview(a);
    EXPECT_THAT(root->subviews(), ElementsAre(b, a));
    EXPECT_EQ(changes, 3);

    a->addSubview(b);
    EXPECT_THAT(root->subviews(), ElementsAre(a));
    EXPECT_EQ(changes, 4);
    EXPECT_NE(logOf([&] { b->addSubview(root); }), "");
    EXPECT_EQ(root->superview(), nullptr);

    token.reset();
    addPlaced(*root, {});
    EXPECT_EQ(changes, 4);
    root.reset();
    EXPECT_EQ(a->superview(), nullptr);
}

TEST(View, ConvertsAndHitTestsThroughScrolledViews) {
    const auto root = make<UIView>(CGRect{7, 7, 200, 200});
    const auto scrolled = addPlaced(*root, {10, 10, 100, 100});
    scrolled->setBoundsOrigin({0, 50});
    const auto below = addPlaced(*scrolled, {0, 60, 50, 500});
    const auto above = addPlaced(*scrolled, {0, 60, 50, 50});
    addPlaced<UILabel>(*above, above->bounds());

    EXPECT_EQ(above->convertTo(CGPoint{1, 2}, nullptr), (CGPoint{11, 22}));
    EXPECT_EQ(above->convertFrom({11, 22}, root.get()), (CGPoint{1, 2}));
    EXPECT_EQ(root->hitTest({10, 20}, nullptr), above);
    EXPECT_EQ(root->hitTest({60, 20}, nullptr), scrolled);
    EXPECT_EQ(root->hitTest({10, 150}, nullptr), root);
    above->setAlpha(0.009);
    EXPECT_EQ(root->hitTest({10, 20}, nullptr), below);
    scrolled->setHidden(true);
    EXPECT_EQ(root->hitTest({10, 20}, nullptr), root);
}

TEST(View, InheritsThePartOfTheUnsafeAreaThatReachesIt) {
    support::HeadlessHost host;
    host.launch();
    host.resize({400, 800}, {.top = 40, .bottom = 30});
    EXPECT_EQ(addPlaced(*host.window(), {0, 10, 400, 700})->safeAreaLayoutFrame(), CGRect(0, 30, 400, 670));
}

TEST(View, AsksForAFrameOnlyWhenSomethingInAWindowChanges) {
    support::HeadlessHost host;
    host.launch();
    const auto style = [](UIButton& button) {
        button.setFrame({1, 2, 100, 40});
        button.setAlpha(0.5);
        button.setHidden(false);
        button.setTintColor(UIColor::white());
        button.setTitle("Buy");
        button.titleLabel().setFont(UIFont::systemFont(12));
        button.layer().setCornerRadius(4);
        button.layer().setShadowPath(UIBezierPath{button.bounds()});
    };
    const auto framesAfter = [&](UIButton& button) {
        host.settle();
        const int before = host.desktop().frames;
        style(button);
        host.settle();
        return host.desktop().frames - before;
    };
    const auto button = addPlaced<UIButton>(*host.window(), {});
    EXPECT_GT(framesAfter(*button), 0);
    EXPECT_EQ(framesAfter(*button), 0);
    EXPECT_EQ(framesAfter(*make<UIButton>()), 0);
}

TEST(Button, ShowsItsStateAndGrowsWithItsTitle) {
    const auto root = make<UIView>();
    const auto button = addConstrained<UIButton>(*root);
    button->setTitle("Add");
    button->setTitle("Added to the basket", UIControlState::selected);
    root->layoutIfNeeded();
    const CGRect small = button->frame();
    EXPECT_NEAR(button->titleLabel().center().x, small.midX(), 0.5);

    button->setSelected(true);
    button->setHighlighted(true);
    root->layoutIfNeeded();
    EXPECT_EQ(button->titleLabel().text(), "Added to the basket");
    EXPECT_LT(button->titleLabel().alpha(), 1);
    EXPECT_GT(button->frame().width(), small.width());

    button->titleLabel().setFont(UIFont::systemFont(40));
    root->layoutIfNeeded();
    EXPECT_GT(button->frame().height(), small.height());
}

TEST(Button, FollowsTheTintOfAnAncestor) {
    const auto root = make<UIView>();
    const auto button = addPlaced<UIButton>(*addPlaced(*root, {}), {});
    root->layoutIfNeeded();
    root->setTintColor(UIColor::white());
    root->layoutIfNeeded();
    EXPECT_EQ(button->titleLabel().textColor(), UIColor::white());
}

TEST(Text, WrapsUpToItsNumberOfLines) {
    const CGFloat line = Text{"x"}.measure().height;
    const auto lines = [&](const char* string, int limit, std::optional<CGFloat> width) {
        return std::round(Text{.string = string, .numberOfLines = limit}.measure(width).height / line);
    };
    EXPECT_EQ(lines("word word word word", 0, 60), 4);
    EXPECT_EQ(lines("word word word word", 3, 60), 3);
    EXPECT_EQ(lines("word word word word", 1, 60), 1);
    EXPECT_EQ(lines("a\nb\nc\nd", 2, std::nullopt), 2);
    EXPECT_EQ(lines("a\nb", 1, std::nullopt), 1);
    EXPECT_EQ(lines("not UTF-8: \xFF", 1, notANumber), 1);
}

TEST(Font, IsFoundByItsNameOrItsFamily) {
    const auto widthIn = [](const char* name) {
        return Text{"Width", UIFont::named(name, 20).value()}.measure().width;
    };
    EXPECT_GT(widthIn("DejaVuSans-Bold"), widthIn("DejaVu Sans"));
    EXPECT_NE(widthIn("DejaVu Sans Mono"), widthIn("DejaVu Sans"));
    EXPECT_FALSE(UIFont::named("DejaVuSans-Unheard", 20));
    EXPECT_FALSE(UIFont::named("", 20));

    const UIFont system = UIFont::systemFont(20, UIFont::Weight::bold);
    EXPECT_EQ(UIFont::named(system.fontName(), 20), system);
    EXPECT_GT((Text{"Width", system}.measure().width), (Text{"Width", UIFont::systemFont(20)}.measure().width));
}

TEST(Geometry, PointsTravelAsText) {
    EXPECT_EQ(NSStringFromCGPoint({12.5, -3}), "{12.5, -3}");
    EXPECT_EQ(CGPointFromString(" { 12.5 ,-3 }"), (CGPoint{12.5, -3}));
    for (const char* malformed : {"", "{1}", "{1, 2", "1, 2", "{nan, 2}", "{1, 1e999}"}) {
        EXPECT_EQ(CGPointFromString(malformed), CGPoint{}) << malformed;
    }
}

} // namespace
} // namespace platform
