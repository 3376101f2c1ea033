/*
 * Builds small view trees and checks the helpers that walk them: listing relatives, testing
 * visibility, and finding the row or item that holds a view. The table and collection tests lay
 * the list out first, because its cells exist only after that.
 */
#include "sdk/internal/Extensions/UIKit/View.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using testing::ElementsAre;

template <class View = UIView>
std::shared_ptr<View> addTo(UIView& superview) {
    auto view = make<View>();
    superview.addSubview(view);
    return view;
}

TEST(View, ListsItsRelatives) {
    const auto a = make<UIView>();
    const auto b = addTo(*a);
    const auto c = addTo(*a);
    const auto d = addTo(*b);
    const auto e = addTo(*c);
    const auto f = addTo(*d);
    // Direct subviews come first, then the descendants of each in turn, so f, below b, precedes e,
    // below c. Going level by level would swap them.
    EXPECT_THAT(v_allSubviews(*a), ElementsAre(b, c, d, f, e));
    // Ancestors are listed from the nearest outwards.
    EXPECT_THAT(v_ancestors(*f), ElementsAre(d, b, a));
}

TEST(View, IsAlphaHiddenOnlyByItsOwnFlagOrAnAlphaOfZero) {
    const auto parent = make<UIView>();
    const auto view = addTo(*parent);
    parent->setHidden(true);
    // Nearly transparent still counts as visible, and the hidden parent does not make its child
    // hidden.
    view->setAlpha(0.001);
    EXPECT_TRUE(v_alphaHidden(*parent));
    EXPECT_FALSE(v_alphaHidden(*view));
    view->setAlpha(0);
    EXPECT_TRUE(v_alphaHidden(*view));
}

TEST(View, FindsItsRowOnlyInAVisibleCellOfTheNearestTable) {
    const auto table = make<UITableView>(CGRect{0, 0, 100, 500});
    table->setDataSource({[] { return 3; }, [](IndexPath) { return make<UITableViewCell>(); }});
    table->layoutIfNeeded();
    const auto cell = table->visibleCells().at(2);
    // The view sits two levels below the cell, so the search must climb past a plain view.
    const auto view = addTo(*addTo(*cell));
    EXPECT_TRUE(v_containedInTableView(*view));
    EXPECT_EQ(v_containedInTableViewCell(*view), cell);
    EXPECT_EQ(v_indexPathInContainingTableView(*view), (IndexPath{0, 2}));
    EXPECT_FALSE(v_containedInCollectionView(*view) || v_indexPathInContainingCollectionView(*view));

    // A cell added by hand has no row in the table.
    EXPECT_FALSE(v_indexPathInContainingTableView(*addTo(*addTo<UITableViewCell>(*table))));
    // The nearest table is the inner one, and the view is in none of its cells, so the row in the
    // outer table does not count.
    EXPECT_FALSE(v_indexPathInContainingTableView(*addTo(*addTo<UITableView>(*cell))));
    // A cell is not inside itself, so asking for its own row this way finds nothing.
    EXPECT_FALSE(v_indexPathInContainingTableView(*cell));
}

TEST(View, FindsItsItemInACollection) {
    const auto collection = make<UICollectionView>(CGRect{0, 0, 500, 500});
    collection->setDataSource({[] { return 3; }, [](IndexPath) { return make<UICollectionViewCell>(); }});
    collection->layoutIfNeeded();
    const auto cell = collection->visibleCells().at(1);
    const auto view = addTo(*cell);
    EXPECT_TRUE(v_containedInCollectionView(*view));
    EXPECT_EQ(v_containingCollectionViewCell(*view), cell);
    // Item 1 of section 0, matching the position among the visible cells.
    EXPECT_EQ(v_indexPathInContainingCollectionView(*view), (IndexPath{0, 1}));
    EXPECT_FALSE(v_containedInTableView(*view));
}

} // namespace
} // namespace vosket
