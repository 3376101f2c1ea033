#pragma once

#include "platform/UI/CellGridView.hpp"

namespace platform {

class PLATFORM_EXPORT UITableViewCell : public UIView {
public:
    using UIView::UIView;
};

/// A scrolling list of rows of one height, in one section. Only the visible rows have cells.
class PLATFORM_EXPORT UITableView : public CellGridView {
public:
    struct DataSource {
        std::function<std::size_t()> numberOfRows;
        std::function<std::shared_ptr<UITableViewCell>(IndexPath)> cellForRow;
        /// May be empty.
        std::function<void(IndexPath)> didSelectRow;
    };

    explicit UITableView(CGRect frame = {});

    void setDataSource(DataSource dataSource);
    void setRowHeight(CGFloat height);

    /// From top to bottom.
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::optional<IndexPath> indexPathForCell(const UITableViewCell& cell) const;
    std::optional<IndexPath> indexPathForRowAt(CGPoint point) const;
};

} // namespace platform
