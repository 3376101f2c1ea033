#include "platform/UI/Renderer.hpp"

#include "platform/UI/Canvas.hpp"
#include "platform/UI/NativeView.hpp"
#include "platform/UI/UIImageView.hpp"
#include "platform/UI/UILabel.hpp"
#include "tests/platform/UIViews/Fixtures.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <sstream>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordingCanvas : public Canvas {
public:
    void pushTranslation(CGPoint offset) override { note("move", offset.x, offset.y); }
    void pushOpacity(CGFloat opacity) override { note("opacity", opacity); }
    void pushClip(const UIBezierPath& shape) override { note("clip", shape.rect, shape.cornerRadius); }
    void pop() override { note("pop"); }
    void fill(const UIBezierPath& shape, UIColor color) override {
        note("fill", shape.rect, shape.cornerRadius, color.alpha);
    }
    void drawBorder(const UIBezierPath& shape, CGFloat width, UIColor) override { note("border", shape.rect, width); }
    void drawShadow(const UIBezierPath& shape, CGSize offset, CGFloat radius, UIColor color) override {
        note("shadow", shape.rect, shape.cornerRadius, offset.height, radius, color.alpha);
    }
    void drawText(const Text& text, const CGRect& rect) override {
        note("text", text.string);
        lastText = text;
        lastTextRect = rect;
    }
    void drawImage(const UIImage&, const CGRect& rect, std::optional<UIColor> tint) override {
        note("image", rect, tint ? tint->red : -1);
    }
    void drawNative(NativeContent&) override { note("native"); }

    std::vector<std::string> calls;
    Text lastText;
    CGRect lastTextRect;

private:
    void note(const char* name, const auto&... values) {
        std::ostringstream line;
        ((line << name) << ... << (' ' + testing::PrintToString(values)));
        calls.push_back(line.str());
    }
};

class Renderer : public testing::Test {
protected:
    std::vector<std::string> drawn() {
        render(*root, canvas);
        return std::exchange(canvas.calls, {});
    }

    static std::shared_ptr<UIView> addFilled(UIView& superview, CGRect frame) {
        auto view = addPlaced(superview, frame);
        view->setBackgroundColor(UIColor::white());
        return view;
    }

    RecordingCanvas canvas;
    std::shared_ptr<UIView> root = make<UIView>(CGRect{0, 0, 390, 844});
};

TEST_F(Renderer, DrawsShadowFillSubviewsAndBorderInThatOrder) {
    const auto card = addFilled(*root, {10, 20, 100, 50});
    card->setAlpha(0.5);
    card->layer().setCornerRadius(8);
    card->layer().setBorderWidth(2);
    card->layer().setShadowOpacity(0.25);
    const auto container = addPlaced(*card, card->bounds());
    container->setClipsToBounds(true);
    container->setBoundsOrigin({0, 500});
    addFilled(*container, {0, 0, 5, 5});
    addFilled(*container, {0, 510, 6, 6});

    EXPECT_THAT(drawn(), ElementsAre("move 10 20", "opacity 0.5", "shadow 0,0 100x50 8 -3 3 0.25",
                                     "fill 0,0 100x50 8 1", "clip 0,0 100x50 0", "move 0 -500", "move 0 510",
                                     "fill 0,0 6x6 0 1", "pop", "pop", "pop", "border 0,0 100x50 2", "pop", "pop"));
}

TEST_F(Renderer, SkipsWhatCannotBeSeenButNotWhatReachesOntoTheScreen) {
    addFilled(*root, {0, 0, 9, 9})->setHidden(true);
    addFilled(*root, {0, 0, 9, 9})->setAlpha(0);
    const auto outside = addFilled(*root, {400, 0, 9, 9});
    EXPECT_THAT(drawn(), IsEmpty());

    outside->layer().setShadowOpacity(1);
    outside->layer().setShadowRadius(10);
    EXPECT_THAT(drawn(), testing::Contains(testing::StartsWith("shadow")));

    outside->layer().setShadowOpacity(0);
    addFilled(*outside, {-100, 0, 7, 7});
    EXPECT_THAT(drawn(), testing::Contains("fill 0,0 7x7 0 1"));
}

TEST_F(Renderer, APlainFillFadesWithoutAGroupAndOtherContentInOne) {
    addFilled(*root, {0, 0, 9, 9})->setAlpha(0.5);
    const auto label = addPlaced<UILabel>(*root, {0, 0, 99, 30});
    label->setText("Hi");
    label->setAlpha(0.5);
    EXPECT_THAT(drawn(), ElementsAre("fill 0,0 9x9 0 0.5", "opacity 0.5", "text \"Hi\"", "pop"));
}

TEST_F(Renderer, HandsTheCanvasOnlySoundNumbers) {
    CALayer& layer = addFilled(*root, {0, 0, 40, 20})->layer();
    layer.setBackgroundColor(UIColor::white().withAlphaComponent(7));
    layer.setCornerRadius(1e9);
    layer.setBorderWidth(infinity);
    layer.setShadowOpacity(9);
    layer.setShadowRadius(-4);
    layer.setShadowOffset({0, notANumber});
    EXPECT_THAT(drawn(), ElementsAre("shadow 0,0 40x20 10 0 0 1", "fill 0,0 40x20 10 1", "border 0,0 40x20 10"));
}

TEST_F(Renderer, ShadowPathAndNativeContentFollowASizeOnItsWay) {
    auto& clock = support::ManualClock::install();
    const auto view = addPlaced<NativeView>(*root, {0, 0, 100, 100});
    view->setContent(std::make_shared<NativeContent>());
    view->layer().setShadowOpacity(1);
    UIView::animate({.duration = 1}, [&] {
        view->setFrame({0, 0, 200, 300});
        view->layer().setCornerRadius(20);
        view->layer().setShadowPath(UIBezierPath{view->bounds(), UIRectCorner::allCorners, 20});
    });
    clock.advance(0.5);
    EXPECT_THAT(drawn(), ElementsAre("shadow 0,0 150x200 10 -3 3 1", "clip 0,0 150x200 0", "native", "pop"));
}

TEST_F(Renderer, AnImageKeepsItsProportionsAndATemplateTakesTheInheritedTint) {
    const support::TemporaryFolder folder;
    folder.write("Images/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"/>)");
    const auto view = addPlaced<UIImageView>(*root, {0, 0, 100, 100});
    root->setTintColor(UIColor::white());
    view->setImage(UIImage::named("wide", NSBundle(folder.path())));
    ASSERT_THAT(drawn(), ElementsAre("image 0,25 100x50 -1"));
    view->setImage(view->image()->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    EXPECT_THAT(drawn(), ElementsAre("image 0,25 100x50 1"));
}

TEST_F(Renderer, ALabelShrinksAndThenCutsItsTextToStayInItsBounds) {
    const Text text{"Several words in a row"};
    const CGSize natural = text.measure();
    const auto label = addPlaced<UILabel>(*root, {0, 0, natural.width * 0.8, 100});
    label->setText(text.string);
    label->setMinimumScaleFactor(0.5);
    drawn();
    EXPECT_NEAR(canvas.lastText.font.pointSize(), 17 * 0.75, 1);
    EXPECT_NEAR(canvas.lastTextRect.midY(), 50, 0.5);

    label->setFrame({0, 0, 20, 100});
    drawn();
    EXPECT_EQ(canvas.lastText.font.pointSize(), 8.5);

    label->setMinimumScaleFactor(1);
    label->setNumberOfLines(0);
    label->setFrame({0, 0, 70, natural.height * 2.5});
    drawn();
    EXPECT_NEAR(canvas.lastTextRect.height(), natural.height * 2, 2);
}

} // namespace
} // namespace platform
