/*
 * Applies constraint builders to a view inside a reference view of 200 by 100 and reads back
 * frames, edges, activation and priority. A builder describes a constraint without naming views;
 * the functions that take it supply the view and, where needed, the reference. They differ in
 * whether they activate the constraint and in the priority it gets.
 */
#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using Attribute = NSLayoutConstraint::Attribute;

class LayoutConstraints : public testing::Test {
protected:
    std::shared_ptr<UIView> reference = make<UIView>(CGRect{0, 0, 200, 100});
    std::shared_ptr<UIView> view = make<UIView>();
};

TEST_F(LayoutConstraints, EachBuilderBoundsTheWidthAsItsNameSays) {
    constexpr auto width = &UIView::widthAnchor;
    constexpr auto height = &UIView::heightAnchor;
    struct Case {
        ConstraintBuilder builder;
        // The widths reached when the view wishes for 0 and for 999.
        CGFloat least;
        CGFloat most;
    };
    // The reference is 200 wide and 100 high. A width from the height plus 5 is 105, twice the
    // height plus 1 is 201, and half the reference's own width plus 1 is 101.
    const std::vector<Case> cases{
        {equal(width, height, 5), 105, 105},
        {greaterOrEqual(width, height, 5), 105, 999},
        {lessOrEqual(width, height, 5), 0, 105},
        {equalValue(width, 30), 30, 30},
        {greaterOrEqualValue(width, 30), 30, 999},
        {lessOrEqualValue(width, 30), 0, 30},
        {equalValue(width, height, 2, 1), 201, 201},
        {greaterOrEqualValue(width, height, 2, 1), 201, 999},
        {lessOrEqualValue(width, height, 2, 1), 0, 201},
        {equalValueTo(width, 0.5, 1), 101, 101},
        {greaterOrEqualValueTo(width, 0.5, 1), 101, 999},
        {lessOrEqualValueTo(width, 0.5, 1), 0, 101},
    };
    for (const Case& bound : cases) {
        // Two opposite wishes reveal both bounds: a lower bound lifts 0, an upper bound cuts 999,
        // and an equality overrides both.
        for (const auto& [wish, expected] : {std::pair(0.0, bound.least), {999.0, bound.most}}) {
            // A new view for each probe keeps the constraints of the last one from acting on it.
            view = make<UIView>();
            v_addSubview(*reference, view, {bound.builder});
            // The wish gets priority 750 and the builder under test 1000, as the last test shows,
            // so the wish yields where they conflict.
            v_anchorSelf(*view, equalValue(width, wish));
            reference->layoutIfNeeded();
            EXPECT_EQ(view->frame().width(), expected) << "case " << &bound - cases.data();
        }
    }
}

TEST_F(LayoutConstraints, AnchoringToTheContainerTiesFourEdgesInOrder) {
    std::vector<Attribute> edges;
    // The constraints come back in the order of their builders, so callers can pick one by
    // position.
    for (const auto& constraint : v_addSubview(*reference, view, anchorToContainer())) {
        edges.push_back(constraint->first().attribute);
    }
    reference->layoutIfNeeded();
    EXPECT_THAT(edges,
                testing::ElementsAre(Attribute::top, Attribute::leading, Attribute::bottom, Attribute::trailing));
    EXPECT_EQ(view->frame(), reference->bounds());
    // Adding a constrained child must not switch the parent to constraints, or its own frame would
    // no longer hold.
    EXPECT_TRUE(reference->translatesAutoresizingMaskIntoConstraints());
}

TEST_F(LayoutConstraints, TheFormsDifferInActivationAndDefaultPriority) {
    // With no builders the view is still added, but it keeps its autoresizing behaviour and is
    // placed by its frame.
    EXPECT_TRUE(v_addSubview(*reference, view, {}).empty());
    EXPECT_EQ(view->superview(), reference);
    EXPECT_TRUE(view->translatesAutoresizingMaskIntoConstraints());

    const auto builder = equalValue(&UIView::widthAnchor, 10);
    const auto traits = [](const auto& constraint) {
        return std::pair(constraint->isActive(), constraint->priority());
    };
    EXPECT_EQ(traits(v_constraint(*reference, *view, builder)), std::pair(false, 750.F));
    EXPECT_EQ(traits(v_constraints(*reference, *view, {builder})[0]), std::pair(false, 750.F));
    EXPECT_EQ(traits(v_constraintSelf(*view, builder)), std::pair(false, 750.F));
    EXPECT_EQ(traits(v_anchor(*reference, *view, builder)), std::pair(true, 750.F));
    EXPECT_EQ(traits(v_anchorSelf(*view, builder)), std::pair(true, 750.F));
    // The explicit list picks the other overload. The same builder gets 750 when passed alone and
    // 1000 in a list, so wrapping it in braces changes which constraint wins.
    EXPECT_EQ(traits(v_anchor(*reference, *view, ConstraintBuilders{builder})[0]), std::pair(true, 1000.F));
    EXPECT_EQ(traits(v_addSubview(*reference, view, {builder})[0]), std::pair(true, 1000.F));
}

} // namespace
} // namespace vosket
