/*
 * Lays out equal cells in a scrolling grid and keeps views only for those that meet the visible
 * bounds. `grid()` derives columns and gaps from the current width, and `updateCells()` uses them
 * to drop, make and place cells. Scrolling runs only that last step, while new data, a new cell
 * size or a layout also sets the content size first. Touches go the other way, from a point to an
 * index.
 */
#include "platform/UI/CellGridView.hpp"

#include <cmath>

namespace platform {

/// Where the cells lie. Width that is left over is shared out around the columns, and between the rows alike.
struct [[gnu::visibility("hidden")]] CellGridView::Grid {
    CGSize cell;
    std::size_t columns = 1;
    CGFloat gap = 0;

    CGFloat rowPitch() const {
        return cell.height + gap;
    }

    CGFloat height(std::size_t count) const {
        // Rounds up, so that a part-filled row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3
        // rows.
        const std::size_t rows = (count + columns - 1) / columns;
        return static_cast<CGFloat>(rows) * rowPitch() + gap;
    }

    /// The first index of the row at that height.
    std::size_t rowStart(CGFloat y) const {
        // Heights above the first row clamp to row 0. With cells 40 high, a gap of 10 and 3
        // columns, y = 120 gives 110 / 50, so row 2 and index 6.
        return static_cast<std::size_t>(std::max(0.0, y - gap) / rowPitch()) * columns;
    }

    CGRect frame(std::size_t index) const {
        const std::size_t row = index / columns;
        return {{gap + static_cast<CGFloat>(index % columns) * (cell.width + gap),
                 gap + static_cast<CGFloat>(row) * rowPitch()},
                cell};
    }
};

CellGridView::Grid CellGridView::grid() const {
    const CGFloat available = bounds().width();
    // The minimum of 1 keeps the divisions by cell width and row pitch away from zero.
    const CGSize cell{std::max(1.0, cellSize_.width.value_or(available)), std::max(1.0, cellSize_.height)};
    const CGFloat columns = std::max(1.0, std::floor(available / cell.width));
    // A width of 320 with cells of 100 gives 3 columns and 20 left over, shared by 4 gaps of 5. A
    // cell wider than the view gives one column and no gap.
    const CGFloat gap = std::max(0.0, available - columns * cell.width) / (columns + 1);
    return {cell, static_cast<std::size_t>(columns), gap};
}

void CellGridView::setSource(Source source) {
    source_ = std::move(source);
    reloadData();
}

void CellGridView::setCellSize(CellSize size) {
    cellSize_ = size;
    layoutSubviews();
}

void CellGridView::reloadData() {
    // The map is emptied before the views are removed, so code that runs during the removal finds
    // no old cells in it.
    for (const auto& [index, cell] : std::exchange(cells_, {})) {
        cell->removeFromSuperview();
    }
    count_ = source_.count && source_.makeCell ? source_.count() : 0;
    layoutSubviews();
}

void CellGridView::layoutSubviews() {
    setContentSize({bounds().width(), grid().height(count_)});
    updateCells();
}

void CellGridView::didScroll() {
    updateCells();
}

void CellGridView::updateCells() {
    const Grid layout = grid();
    const auto isVisible = [&](std::size_t index) { return layout.frame(index).intersects(bounds()); };
    std::erase_if(cells_, [&](const auto& entry) {
        const bool isGone = !isVisible(entry.first);
        if (isGone) {
            entry.second->removeFromSuperview();
        }
        return isGone;
    });

    // One past the last index of the row at the bottom edge; the loop also stops at `count_`,
    // since the last row may be short.
    const std::size_t end = layout.rowStart(bounds().maxY()) + layout.columns;
    for (std::size_t index = layout.rowStart(bounds().minY()); index < std::min(end, count_); ++index) {
        if (!isVisible(index) || cells_.contains(index)) {
            continue;
        }
        // The data source may cause a layout, which makes this cell too.
        if (const auto cell = source_.makeCell({.row = index}); cell && cells_.emplace(index, cell).second) {
            addSubview(cell);
        }
    }
    // Cells that were kept are placed again too, because a new width or cell size moves them.
    for (const auto& [index, cell] : cells_) {
        cell->setFrame(layout.frame(index));
    }
}

std::optional<IndexPath> CellGridView::indexPathOf(const UIView& cell) const {
    // Searches by address among the existing cells, so one that has scrolled away has no index
    // path.
    for (const auto& [index, candidate] : cells_) {
        if (candidate.get() == &cell) {
            return IndexPath{.row = index};
        }
    }
    return std::nullopt;
}

std::optional<IndexPath> CellGridView::indexPathAt(CGPoint point) const {
    if (!CGRect({}, contentSize()).contains(point)) {
        return std::nullopt;
    }
    const Grid layout = grid();
    const std::size_t first = layout.rowStart(point.y);
    // Only one row can hold the point; a point in a gap matches no cell and gives no index path.
    for (std::size_t index = first; index < std::min(first + layout.columns, count_); ++index) {
        if (layout.frame(index).contains(point)) {
            return IndexPath{.row = index};
        }
    }
    return std::nullopt;
}

void CellGridView::handleTouch(const UITouch& touch) {
    const auto touched = indexPathAt(touch.locationIn(this));
    if (touch.phase == UITouch::Phase::began) {
        // A touch that begins outside the cells stores nothing, which clears the previous press.
        // Selection needs the touch to end on the cell where it began.
        pressed_ = touched;
    } else if (touch.phase == UITouch::Phase::ended && touched && touched == pressed_ && source_.didSelect) {
        // A copy, because the handler may replace the data source.
        const auto didSelect = source_.didSelect;
        didSelect(*touched);
    }
}

} // namespace platform
