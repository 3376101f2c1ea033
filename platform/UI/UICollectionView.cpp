/*
 * Presents CellGridView as a collection view: it hands the data source and item size to the base
 * class and returns the base's cells under their collection type.
 */
#include "platform/UI/UICollectionView.hpp"

namespace platform {

// Items are 50 by 50 until setItemSize is called.
UICollectionView::UICollectionView(CGRect frame) : CellGridView(frame, {.width = 50, .height = 50}) {}

void UICollectionView::setDataSource(DataSource dataSource) {
    setSource(
        {std::move(dataSource.numberOfItems), std::move(dataSource.cellForItem), std::move(dataSource.didSelectItem)});
}

void UICollectionView::setItemSize(CGSize size) {
    setCellSize({size.width, size.height});
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    return cells<UICollectionViewCell>();
}

std::optional<IndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const {
    return indexPathOf(cell);
}

} // namespace platform
