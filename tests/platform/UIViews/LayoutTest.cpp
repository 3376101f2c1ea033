/*
 * Checks how constraints become frames, through a root view of 300 by 200 that keeps its frame. A
 * test adds views below the root, activates constraints, lays out from the root and compares
 * frames, which are in the coordinates of each view's superview. Views that count their calls show
 * how much was solved again, and captured log output shows which constraints were dropped and why.
 * Layout is lazy, so a change to a constant or a frame shows only after the next layout pass.
 */
#include "platform/UI/UILabel.hpp"
#include "tests/platform/UIViews/Fixtures.hpp"

namespace platform {
namespace {

using enum NSLayoutConstraint::Relation;
using testing::HasSubstr;

/// The solver asks a view for its intrinsic size each time it solves one of the view's axes.
class Spy : public UIView {
public:
    using UIView::UIView;

    CGSize intrinsicContentSize() const override {
        ++solves;
        return intrinsic;
    }

    // The count goes up before the callback runs, so a callback that asks for layout again already
    // sees its own pass counted.
    void layoutSubviews() override {
        ++layouts;
        onLayout();
    }

    // No size on either axis by default, so that a spy adds nothing to the constraints unless a
    // test sets a size.
    CGSize intrinsic{UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    std::function<void()> onLayout = [] {};
    // Mutable because the override that counts is const.
    mutable int solves = 0;
    int layouts = 0;
};

class Layout : public testing::Test {
protected:
    // Layout starts at the root, not at the view, since constraints held further up can decide the
    // view's frame.
    CGRect solved(const UIView& view) {
        root->layoutIfNeeded();
        return view.frame();
    }

    std::shared_ptr<Spy> root = make<Spy>(CGRect{0, 0, 300, 200});
};

TEST_F(Layout, FollowsCentresMultipliersAndBoundsAsTheContainerChanges) {
    const auto view = addConstrained(*root);
    const auto half = view->widthAnchor().constraint(equal, root->widthAnchor(), 0.5, 10);
    // Below required, so that the cap of 200 can win. At a root width of 300 the wish is 0.5 * 300
    // + 10 = 160 and holds; at 1000 it is 510 and gives way to 200.
    half->setPriority(UILayoutPriorityDefaultHigh);
    NSLayoutConstraint::activate({half, view->widthAnchor().constraint(lessThanOrEqual, 200),
                                  view->heightAnchor().constraint(equal, view->widthAnchor(), 0.25, 0),
                                  view->centerXAnchor().equalTo(root->centerXAnchor()),
                                  view->bottomAnchor().equalTo(root->bottomAnchor(), -5)});
    // Width 160 gives height 40, x = (300 - 160) / 2 = 70 and y = 200 - 5 - 40 = 155.
    EXPECT_EQ(solved(*view), CGRect(70, 155, 160, 40));

    root->setFrame({0, 0, 1000, 200});
    EXPECT_EQ(solved(*view), CGRect(400, 145, 200, 50));

    // The wish is now 0.5 * 1000 - 400 = 100, under the cap again, and the height follows to 25.
    half->setConstant(-400);
    EXPECT_EQ(solved(*view), CGRect(450, 170, 100, 25));
}

TEST_F(Layout, ReachesThroughAViewThatIsPlacedInLayoutSubviews) {
    const auto container = addPlaced(*root, {});
    // The container gets its real frame, 280 by 190 at (20, 10), only while the root lays out its
    // subviews.
    root->onLayout = [&] { container->setFrame(root->bounds().inset({10, 20, 0, 0})); };
    const auto toRoot = addConstrained(*container);
    const auto toContainer = addConstrained(*container);
    pin(*toRoot, *root);
    pin(*toContainer, *container, 8);
    // In the container's first, empty frame the insets would leave a width of -16, against at
    // least 50 here. The empty log shows that the frame set in layoutSubviews is the one that
    // counts.
    toContainer->widthAnchor().constraint(greaterThanOrEqual, 50)->setActive(true);

    EXPECT_EQ(logOf([&] { root->layoutIfNeeded(); }), "");
    // The view fills the root but lives in the container, whose origin is (20, 10), so its own
    // origin is the negative of that.
    EXPECT_EQ(toRoot->frame(), CGRect(-20, -10, 300, 200));
    EXPECT_EQ(toContainer->frame(), CGRect(8, 8, 264, 174));
}

TEST_F(Layout, IntrinsicSizesResistAt750AndHugAt250) {
    const auto view = addConstrained<Spy>(*root);
    view->intrinsic = {100, 20};
    const auto width = view->widthAnchor().equalTo(0);
    width->setActive(true);
    // Each pair of priorities lies just on either side of a threshold. A width of 50 would squeeze
    // the content of 100 and needs more than 750; a width of 150 would stretch it and needs more
    // than 250.
    for (const auto& [wish, priority, expected] :
         {std::tuple(50, 749.F, 100), {50, 751.F, 50}, {150, 249.F, 100}, {150, 251.F, 150}}) {
        width->setConstant(wish);
        width->setPriority(priority);
        EXPECT_EQ(solved(*view), CGRect(0, 0, expected, 20));
    }
}

TEST_F(Layout, ABoxTakesTheHeightOfTheTextThatWrapsInIt) {
    const auto box = addConstrained(*root);
    const auto label = addConstrained<UILabel>(*box);
    label->setNumberOfLines(0);
    label->setText("Free delivery on every order today");
    pin(*label, *box, 10);
    NSLayoutConstraint::activate(
        {box->topAnchor().equalTo(root->topAnchor()), box->widthAnchor().equalTo(root->widthAnchor())});
    const Text text{.string = *label->text(), .numberOfLines = 0};

    // Going back to 1000 checks that the height also shrinks again once the text needs fewer
    // lines. The insets of 10 on each side take 20 from the width and add 20 to the height.
    for (const CGFloat width : {1000, 120, 1000}) {
        root->setFrame({0, 0, width, 200});
        EXPECT_EQ(solved(*box).height(), text.measure(width - 20).height + 20) << width;
    }
    label->setText("One\nTwo");
    // One and a half times the height of the old text is enough to tell two lines from one without
    // fixing a line height.
    EXPECT_GT(solved(*box).height(), text.measure().height * 1.5 + 20);
}

TEST_F(Layout, SolvesOnlyWhatChanged) {
    const auto card = addPlaced(*root, {0, 0, 100, 100});
    const auto face = addConstrained<Spy>(*card);
    const auto other = addConstrained<Spy>(*root);
    pin(*face, *card);
    pin(*other, *root);
    root->layoutIfNeeded();
    // The first layout solves everything, so the counts start again from here.
    face->solves = other->solves = face->layouts = 0;

    // Only the position of the card changes. The face is placed relative to the card, so its frame
    // stays valid and nothing in it needs to be solved or laid out.
    card->setCenter({200, 100});
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(face->solves + face->layouts, 0);

    card->setFrame({0, 0, 150, 100});
    EXPECT_EQ(solved(*face).width(), 150);
    // One solve and not two: the card's width went from 100 to 150 while its height stayed, so
    // only the horizontal axis is solved again.
    EXPECT_EQ(face->solves, 1);
    EXPECT_EQ(face->layouts, 1);
    EXPECT_EQ(other->solves, 0);
}

TEST_F(Layout, SolvesALongChainOfWrappingRowsOnce) {
    const auto content = addConstrained<Spy>(*root);
    content->widthAnchor().equalTo(root->widthAnchor())->setActive(true);
    NSLayoutYAxisAnchor above = content->topAnchor();
    for (int count = 0; count < 1000; ++count) {
        const auto row = addConstrained(*content);
        const auto label = addConstrained<UILabel>(*row);
        label->setNumberOfLines(0);
        label->setText("Row");
        pin(*label, *row, 4);
        NSLayoutConstraint::activate(
            {row->topAnchor().equalTo(above, 2), row->widthAnchor().equalTo(content->widthAnchor())});
        // Each row hangs from the one before it, so the height of the content depends on the whole
        // chain.
        above = row->bottomAnchor();
    }
    content->bottomAnchor().equalTo(above)->setActive(true);

    // A row adds its text height, 4 above and 4 below the label, and the gap of 2, which makes 10
    // besides the text.
    EXPECT_EQ(solved(*content).height(), 1000 * (Text{"Row"}.measure().height + 10));
    // One solve for each axis, however many rows there are.
    EXPECT_EQ(content->solves, 2);
}

TEST_F(Layout, AConflictIsLoggedOnceAndEndsWithItsCause) {
    const auto view = addConstrained(*root);
    const auto first = view->widthAnchor().equalTo(100);
    // Both are required and cannot hold together. The one activated first stays and the later one
    // is dropped.
    NSLayoutConstraint::activate({first, view->widthAnchor().equalTo(250)});
    EXPECT_THAT(logOf([&] { root->layoutIfNeeded(); }), HasSubstr(".width == 250 @1000: it conflicts"));
    EXPECT_EQ(view->frame().width(), 100);

    // The conflict goes on, as 110 is no more 250 than 100 was, but it has been logged already and
    // stays quiet.
    first->setConstant(110);
    EXPECT_EQ(logOf([&] { root->layoutIfNeeded(); }), "");

    // With its rival gone, the dropped constraint takes effect without being activated again.
    view->removeConstraint(*first);
    EXPECT_EQ(solved(*view).width(), 250);
}

TEST_F(Layout, AConflictDropsOnlyTheLaterConstraintThatCausesIt) {
    root->setFrame({0, 0, 375, 667});
    const auto view = addConstrained(*root);
    // The trailing edge would have to be at 375 - 400 = -25 or less, while a leading edge at 8 and
    // a width of at least 32 put it at 40 or more.
    const auto tooFar = view->trailingAnchor().constraint(lessThanOrEqual, root->trailingAnchor(), -400);
    NSLayoutConstraint::activate({view->leadingAnchor().equalTo(root->leadingAnchor(), 8),
                                  view->widthAnchor().constraint(greaterThanOrEqual, 32), tooFar});
    const std::string log = logOf([&] { root->layoutIfNeeded(); });
    EXPECT_THAT(log, HasSubstr(tooFar->description() + ": it conflicts"));
    EXPECT_THAT(log, testing::Not(HasSubstr(".width >=")));
    EXPECT_EQ(view->frame().minX(), 8);
    EXPECT_EQ(view->frame().width(), 32);

    // Half of 375 is 187.5, which agrees with the minimum of 32. The new constraint must be solved
    // in without logging the old conflict a second time.
    const auto half = view->widthAnchor().constraint(equal, root->widthAnchor(), 0.5, 0);
    half->setActive(true);
    EXPECT_EQ(logOf([&] { root->layoutIfNeeded(); }), "");
    EXPECT_EQ(view->frame().width(), 187.5);
}

/// The tries that a conflict needs make the same constraints as the first, and ask the view nothing more.
TEST_F(Layout, AConflictKeepsWhatTheViewsAroundItAndTheirSizesAdd) {
    const auto view = addConstrained<Spy>(*root);
    view->intrinsic = {40, 30};
    const auto late = view->leadingAnchor().equalTo(root->leadingAnchor(), 20);
    NSLayoutConstraint::activate({view->leadingAnchor().equalTo(root->leadingAnchor(), 8), late});
    EXPECT_THAT(logOf([&] { root->layoutIfNeeded(); }), HasSubstr(late->description() + ": it conflicts"));
    // The leading edge keeps the 8 of the earlier constraint, and the size comes from the
    // intrinsic 40 by 30.
    EXPECT_EQ(view->frame(), CGRect(8, 0, 40, 30));
    // One question for each axis, although the horizontal one had to be tried again without the
    // later constraint.
    EXPECT_EQ(view->solves, 2);
}

TEST_F(Layout, AnEdgeTiedToItselfByADistanceIsLoggedAndIgnored) {
    using Attribute = NSLayoutConstraint::Attribute;
    for (const auto attribute : {Attribute::leading, Attribute::trailing, Attribute::centerX, Attribute::top,
                                 Attribute::bottom, Attribute::centerY, Attribute::width, Attribute::height}) {
        for (const auto& [relation, distance] : {std::pair(equal, 20.0), {greaterThanOrEqual, 64.0}}) {
            const auto view = addConstrained(*root);
            const NSLayoutConstraint::Item item{view, attribute};
            // Both sides name the same edge with a multiplier of 1, so the edge cancels out and
            // only 0 against the distance is left.
            const auto never = make<NSLayoutConstraint>(item, relation, item, 1, distance);
            NSLayoutConstraint::activate({never, view->widthAnchor().equalTo(10), view->heightAnchor().equalTo(10),
                                          view->topAnchor().equalTo(root->topAnchor(), 5),
                                          view->leadingAnchor().equalTo(root->leadingAnchor(), 5)});
            const std::string comesTo = relation == equal ? "0 == 20" : "0 >= 64";
            EXPECT_THAT(logOf([&] { root->layoutIfNeeded(); }),
                        HasSubstr(never->description() + ": it comes to " + comesTo + " whatever the frames"))
                << never->description();
            // The other constraints fix the whole frame, so this shows that ignoring one leaves
            // the rest in force.
            EXPECT_EQ(view->frame(), CGRect(5, 5, 10, 10)) << never->description();
            // Takes the view and its constraints away, so that they play no part in the next
            // combination.
            view->removeFromSuperview();
        }
    }
}

TEST_F(Layout, ARequiredConstraintThatCanNeverHoldSaysWhyWhateverViewsItNames) {
    using Attribute = NSLayoutConstraint::Attribute;
    const auto view = addConstrained(*root);
    const auto alone = make<NSLayoutConstraint>(NSLayoutConstraint::Item{view, Attribute::leading}, equal,
                                                NSLayoutConstraint::Item{}, 1, 20);
    alone->setActive(true);
    EXPECT_THAT(
        logOf([&] { root->layoutIfNeeded(); }),
        testing::EndsWith("] Ignoring " + alone->description() + ": it comes to 0 == 20 whatever the frames\n"));

    const auto narrow = root->widthAnchor().equalTo(10);
    // The root's width is fixed at 300 from outside, so 300 <= 500 holds and only the narrow
    // constraint is reported.
    const auto wide = root->widthAnchor().constraint(lessThanOrEqual, 500);
    NSLayoutConstraint::activate({wide, narrow});
    const std::string log = logOf([&] { root->layoutIfNeeded(); });
    EXPECT_THAT(log, testing::EndsWith("] Ignoring " + narrow->description() +
                                       ": its views keep their frames, by which it comes to 300 == 10\n"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    EXPECT_EQ(root->frame().width(), 300);

    // A frame that changes is checked again.
    narrow->setActive(false);
    EXPECT_EQ(logOf([&] { root->layoutIfNeeded(); }), "");
    root->setFrame({0, 0, 600, 200});
    EXPECT_THAT(logOf([&] { root->layoutIfNeeded(); }),
                HasSubstr(wide->description() + ": its views keep their frames, by which it comes to 600 <= 500"));
}

TEST_F(Layout, InsetsInAViewWithoutASizeAreNoConflict) {
    const auto empty = addPlaced(*root, {});
    const auto view = addConstrained(*empty);
    // Taken exactly, the insets ask for a width of 0 - 8 - 8 = -16. The size stops at 0 instead,
    // and the origin keeps its inset.
    pin(*view, *empty, 8);
    EXPECT_EQ(logOf([&] { root->layoutIfNeeded(); }), "");
    EXPECT_EQ(view->frame(), CGRect(8, 8, 0, 0));
}

TEST_F(Layout, SurvivesNumbersThatAreNotFinite) {
    const auto view = addConstrained(*root);
    const auto width = view->widthAnchor().equalTo(40);
    // The constant that is not a number is ignored and leaves the width to the 40. The height
    // overflows, since 1e308 * 200 is beyond the largest double, and so has no effect either.
    NSLayoutConstraint::activate({view->widthAnchor().equalTo(notANumber), width,
                                  view->heightAnchor().constraint(equal, root->heightAnchor(), 1e308, 0)});
    const std::string log = logOf([&] {
        root->layoutIfNeeded();
        root->setFrame({0, 0, infinity, 1});
        root->setCenter({notANumber, 0});
    });
    EXPECT_THAT(log, HasSubstr("not finite"));
    EXPECT_EQ(view->frame(), CGRect(0, 0, 40, 0));
    // A frame or centre with a number that is not finite is refused as a whole and the old one
    // stays.
    EXPECT_EQ(root->frame(), CGRect(0, 0, 300, 200));

    width->setConstant(infinity);
    EXPECT_THAT(logOf([&] { root->layoutIfNeeded(); }), HasSubstr("not finite"));
    // A finite constant brings the constraint back after the infinite one was rejected.
    width->setConstant(60);
    EXPECT_EQ(solved(*view).width(), 60);
}

TEST_F(Layout, ConstraintsEndWhenAViewLeavesTheirHolder) {
    auto box = addPlaced(*root, {});
    const auto view = addConstrained(*box);
    const auto outer = view->widthAnchor().equalTo(root->widthAnchor());
    const auto inner = view->topAnchor().equalTo(box->topAnchor());
    const auto own = view->heightAnchor().equalTo(5);
    NSLayoutConstraint::activate({outer, inner, own});
    // A constraint is held by the closest view that contains both of its items, here the root for
    // a view in the box and the root itself.
    EXPECT_EQ(root->constraints(), NSLayoutConstraints{outer});

    // The box does not hold this constraint, so asking it to remove it changes nothing; adding the
    // box to the superview it already has does not end it either.
    box->removeConstraint(*outer);
    root->addSubview(box);
    EXPECT_TRUE(outer->isActive());

    // Only the constraint that reaches out to the root ends. The inner one relates two views that
    // leave together.
    box->removeFromSuperview();
    EXPECT_TRUE(root->constraints().empty());
    EXPECT_TRUE(inner->isActive());
    EXPECT_THAT(logOf([&] { outer->setActive(true); }), HasSubstr("no common ancestor"));

    box.reset();
    // Its second view no longer exists, so activating it has no effect. The height of 5 names only
    // the view itself and goes on working.
    inner->setActive(true);
    EXPECT_FALSE(outer->isActive() || inner->isActive());
    view->layoutIfNeeded();
    EXPECT_EQ(view->frame().height(), 5);
}

TEST_F(Layout, RelatesViewsDeepInDifferentBranches) {
    const auto left = addPlaced(*root, {10, 0, 100, 200});
    const auto leftInner = addPlaced(*left, {10, 30, 80, 100});
    const auto right = addPlaced(*root, {150, 0, 150, 200});
    const auto rightInner = addPlaced(*right, {20, 40, 100, 100});
    const auto view = addConstrained(*leftInner);
    const auto other = addConstrained(*rightInner);
    NSLayoutConstraint::activate({other->leadingAnchor().equalTo(rightInner->leadingAnchor(), 5),
                                  other->topAnchor().equalTo(rightInner->topAnchor()), other->widthAnchor().equalTo(50),
                                  other->heightAnchor().equalTo(10)});
    const NSLayoutConstraints across{view->trailingAnchor().equalTo(other->leadingAnchor(), -15),
                                     view->centerYAnchor().equalTo(other->bottomAnchor())};
    NSLayoutConstraint::activate(across);
    NSLayoutConstraint::activate(
        {view->leadingAnchor().equalTo(leftInner->leadingAnchor()), view->heightAnchor().equalTo(10)});
    EXPECT_EQ(root->constraints(), across);
    // In the root: the other view's leading edge is at 175 and its bottom at 50.
    EXPECT_EQ(solved(*view), CGRect(0, 15, 140, 10));

    // The other branch moves by (-50, 10), and the view follows with a width 50 smaller and y 10
    // larger.
    right->setFrame({100, 10, 150, 200});
    EXPECT_EQ(solved(*view), CGRect(0, 25, 90, 10));

    rightInner->removeFromSuperview();
    EXPECT_FALSE(across[0]->isActive() || across[1]->isActive());
    EXPECT_TRUE(root->constraints().empty());
    EXPECT_EQ(logOf([&] { root->layoutIfNeeded(); }), "");
    // The view keeps its last solved frame after the constraints across the branches end.
    EXPECT_EQ(view->frame(), CGRect(0, 25, 90, 10));
}

TEST_F(Layout, LayoutFromWithinLayoutEnds) {
    const auto child = addPlaced<Spy>(*root, {});
    root->onLayout = [&] {
        // Asking for layout again from inside the root's own pass must not start it anew, while
        // the nested call on the child still has to lay the child out.
        root->setNeedsLayout();
        root->layoutIfNeeded();
        child->layoutIfNeeded();
        EXPECT_GT(child->layouts, 0);
    };
    root->layoutIfNeeded();
    EXPECT_EQ(root->layouts, 1);

    // Each pass makes the child 1 wider, which calls for another pass, so only a limit on the
    // passes can end this.
    child->onLayout = [&] { child->setFrame({0, 0, child->frame().width() + 1, 0}); };
    child->setNeedsLayout();
    EXPECT_THAT(logOf([&] { root->layoutIfNeeded(); }), HasSubstr("does not come to rest"));
}

} // namespace
} // namespace platform
