#pragma once

#include "platform/UI/CellGridView.hpp"

namespace platform {

class PLATFORM_EXPORT UICollectionViewCell : public UIView {
public:
    using UIView::UIView;
};

/// A scrolling grid of items of one size, in one section. Only the visible items have cells.
class PLATFORM_EXPORT UICollectionView : public CellGridView {
public:
    struct DataSource {
        std::function<std::size_t()> numberOfItems;
        std::function<std::shared_ptr<UICollectionViewCell>(IndexPath)> cellForItem;
        /// May be empty.
        std::function<void(IndexPath)> didSelectItem;
    };

    explicit UICollectionView(CGRect frame = {});

    void setDataSource(DataSource dataSource);
    void setItemSize(CGSize size);

    /// In the order of their index paths.
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::optional<IndexPath> indexPathForCell(const UICollectionViewCell& cell) const;
};

} // namespace platform
