#pragma once

#include "platform/UI/IndexPath.hpp"
#include "platform/UI/UIScrollView.hpp"

#include <map>

namespace platform {

/// What tables and collections have in common: equal cells in rows, of which only the visible ones exist.
class PLATFORM_EXPORT CellGridView : public UIScrollView {
public:
    /// Drops all cells and asks the data source anew.
    void reloadData();

    void layoutSubviews() override;
    /// A tap on a cell, outside its controls, selects it.
    void handleTouch(const UITouch& touch) override;

protected:
    struct Source {
        std::function<std::size_t()> count;
        std::function<std::shared_ptr<UIView>(IndexPath)> makeCell;
        std::function<void(IndexPath)> didSelect;
    };

    /// Without a width, a cell is as wide as the view.
    struct CellSize {
        std::optional<CGFloat> width;
        CGFloat height = 0;
    };

    CellGridView(CGRect frame, CellSize cellSize) : UIScrollView(frame), cellSize_(cellSize) {}

    void setSource(Source source);
    void setCellSize(CellSize size);
    std::optional<IndexPath> indexPathOf(const UIView& cell) const;
    std::optional<IndexPath> indexPathAt(CGPoint point) const;

    /// In the order of their index paths. `Cell` is the type that the source makes.
    template <class Cell>
    std::vector<std::shared_ptr<Cell>> cells() const {
        std::vector<std::shared_ptr<Cell>> cells;
        cells.reserve(cells_.size());
        for (const auto& [index, cell] : cells_) {
            cells.push_back(std::static_pointer_cast<Cell>(cell));
        }
        return cells;
    }

    void didScroll() override;

private:
    struct Grid;

    Grid grid() const;
    void updateCells();

    Source source_;
    CellSize cellSize_;
    std::size_t count_ = 0;
    std::map<std::size_t, std::shared_ptr<UIView>> cells_;
    std::optional<IndexPath> pressed_;
};

} // namespace platform
