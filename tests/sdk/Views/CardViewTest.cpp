/*
 * Sets properties on a card view and reads the outcome from its layer, its inner container and the
 * log. Border, shadow and fill are checked after a forced layout pass, while changes to an enabled
 * shape are checked without one. The fixture holds a fresh card for each test, and some tests
 * replace or release it.
 */
#include "platform/Foundation/NSCoder.hpp"
#include "sdk/internal/CustomUI/UIKit/Card/VCardView.hpp"
#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "tests/support/LogCapture.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

constexpr UIColor red{1, 0, 0, 1};
constexpr UIColor blue{0, 0, 1, 1};

class CardView : public testing::Test {
protected:
    // The card is marked first because layoutIfNeeded does nothing while no layout is pending.
    void layOut() {
        card->setNeedsLayout();
        card->layoutIfNeeded();
    }

    UIView& container() const { return *card->subviews().at(0); }

    // The origin is not zero, so frame and bounds differ and a container that took the frame would
    // be noticed.
    std::shared_ptr<VCardView> card = make<VCardView>(CGRect{5, 5, 100, 60});
};

TEST_F(CardView, ItsContentLiesInAContainerThatClipsAndFillsIt) {
    EXPECT_EQ(container().frame(), card->bounds());
    EXPECT_TRUE(container().clipsToBounds());
    EXPECT_FALSE(card->clipsToBounds());

    const auto content = make<UIView>();
    v_addSubview(*card, content, anchorToContainer());
    card->setFrame({0, 0, 300, 200});
    card->layoutIfNeeded();
    // The content has gone into the container, not beside it. hasSubview hides that: it answers
    // for the content and denies the container.
    EXPECT_EQ(card->subviews().size(), 1U);
    EXPECT_TRUE(card->hasSubview(*content));
    EXPECT_FALSE(card->hasSubview(container()));
    EXPECT_EQ(container().frame(), card->bounds());
    EXPECT_EQ(content->frame(), card->bounds());
}

TEST_F(CardView, TheShapeReachesBothLayersAndTheShadowOnceItIsEnabled) {
    card->setShapeRadius(12);
    card->setShapeCorners(UIRectCorner::topLeft);
    layOut();
    // The radius of 12 is already stored, but with the shape switched off the layout pass still
    // draws square corners.
    EXPECT_EQ(card->layer().shadowPath()->cornerRadius, 0);

    // No layout pass follows these setters, so with the shape enabled they must update the shadow
    // path themselves. The new corner joins the one set before.
    card->setIsShapeEnabled(true);
    card->setShouldClipTopRight(true);
    EXPECT_EQ(card->layer().shadowPath(),
              (UIBezierPath{card->bounds(), UIRectCorner::topLeft | UIRectCorner::topRight, 12}));

    card->setShouldClipTopLeft(false);
    EXPECT_TRUE(card->shouldClipTopRight());
    EXPECT_FALSE(card->shouldClipTopLeft() || card->shouldClipBottomLeft() || card->shouldClipBottomRight());
    for (const CALayer* layer : {&card->layer(), &container().layer()}) {
        EXPECT_EQ(layer->cornerRadius(), 12);
        EXPECT_EQ(layer->maskedCorners(), CACornerMask::layerMaxXMinYCorner);
    }
}

TEST_F(CardView, WhatWasDrawnStaysUntilItIsCleared) {
    const CALayer& layer = card->layer();
    card->setIsBorderEnabled(true);
    card->setBorderWidth(2);
    card->setBorderColor(red);
    card->setIsShadowEnabled(true);
    card->setShadowOpacity(0.3F);
    card->setShadowRadius(9);
    card->setShadowOffset({1, 2});
    card->setShadowColor(blue);
    // Setters for the border just store their values; the layer changes in the next layout pass.
    EXPECT_EQ(layer.borderWidth(), 0);
    layOut();

    // Switching the border off does not erase it: the layer keeps width 2 and red until
    // clearViewSettings and another pass.
    card->setIsBorderEnabled(false);
    layOut();
    EXPECT_EQ(std::pair(layer.borderWidth(), layer.borderColor()), std::pair(2.0, red));

    const auto shadow = [&] {
        return std::tuple(layer.shadowOpacity(), layer.shadowRadius(), layer.shadowOffset(), layer.shadowColor());
    };
    card->clearViewSettings();
    EXPECT_FALSE(layer.backgroundColor());
    // These are the values of a new CALayer. Clearing resets the layer but not the card's own
    // settings, so the next pass draws the shadow again.
    EXPECT_EQ(shadow(), std::tuple(0.F, 3.0, CGSize{0, -3}, UIColor::black()));

    layOut();
    EXPECT_EQ(layer.borderWidth(), 0);
    EXPECT_EQ(shadow(), std::tuple(0.3F, 9.0, CGSize{1, 2}, blue));
}

TEST_F(CardView, TheBackgroundFromANibIsTheFillUnlessAContentColourIsEnabled) {
    card = make<VCardView>(NSCoder());
    // The background is set before awakeFromNib, the order in which a nib is loaded. The container
    // does not clip until that call.
    card->setBackgroundColor(red);
    EXPECT_FALSE(container().clipsToBounds());
    card->awakeFromNib();
    card->setContentColor(blue);
    layOut();
    EXPECT_EQ(card->layer().backgroundColor(), red);

    card->setContentColorEnabled(true);
    layOut();
    EXPECT_EQ(card->layer().backgroundColor(), blue);
}

TEST_F(CardView, ASubclassIsAskedFromTheStart) {
    struct Bordered : VCardView {
        bool isBorderEnabled() const override { return true; }
        CGFloat borderWidth() const override { return 4; }
    };
    // Read without a layout pass. A virtual call in the base constructor would not reach these
    // overrides, so they have to be asked after construction, before make returns.
    EXPECT_EQ(make<Bordered>()->layer().borderWidth(), 4);
}

TEST_F(CardView, LogsItsEndAndThenItsBaseDoes) {
    const support::LogCapture log;
    // The capture is already running, and dropping the last reference runs the destructors here,
    // the derived one before its base.
    card.reset();
    using support::LogRecord;
    using testing::Field;
    EXPECT_THAT(log.records(), testing::ElementsAre(Field(&LogRecord::level, VLogger::Level::debug),
                                                    Field(&LogRecord::level, VLogger::Level::verbose)));
    EXPECT_THAT(log.messages(Tag::dealloc()), testing::Each("📢 VCardView was deallocated"));
}

} // namespace
} // namespace vosket
