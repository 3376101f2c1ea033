/*
 * Presents a cell grid as a list of rows, translating the row terms of its interface into those of
 * CellGridView, which does the work.
 */
#include "platform/UI/UITableView.hpp"

namespace platform {

// Only the height is given; the width keeps its default value, as in setRowHeight.
UITableView::UITableView(CGRect frame) : CellGridView(frame, {.height = 44}) {}

void UITableView::setDataSource(DataSource dataSource) {
    // The functions are matched by position: count, cell, selection.
    setSource(
        {std::move(dataSource.numberOfRows), std::move(dataSource.cellForRow), std::move(dataSource.didSelectRow)});
}

void UITableView::setRowHeight(CGFloat height) {
    setCellSize({.height = height});
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    return cells<UITableViewCell>();
}

std::optional<IndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const {
    return indexPathOf(cell);
}

std::optional<IndexPath> UITableView::indexPathForRowAt(CGPoint point) const {
    return indexPathAt(point);
}

} // namespace platform
