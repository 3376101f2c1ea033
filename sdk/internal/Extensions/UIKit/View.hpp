#pragma once

#include "platform/UI/UICollectionView.hpp"
#include "platform/UI/UITableView.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

inline UIView& v_content(UIView& view) {
    return view;
}

/// Hidden, or with an alpha of exactly 0. Ancestors are not consulted.
bool v_alphaHidden(const UIView& view);

/// The subviews, then the descendants of each of them in the same manner.
std::vector<std::shared_ptr<UIView>> v_allSubviews(const UIView& view);

/// Nearest first.
std::vector<std::shared_ptr<UIView>> v_ancestors(const UIView& view);

bool v_containedInTableView(const UIView& view);
std::shared_ptr<UITableViewCell> v_containedInTableViewCell(const UIView& view);
/// Nothing unless the nearest cell is among the visible cells of the nearest table.
std::optional<IndexPath> v_indexPathInContainingTableView(const UIView& view);

bool v_containedInCollectionView(const UIView& view);
std::shared_ptr<UICollectionViewCell> v_containingCollectionViewCell(const UIView& view);
/// Nothing unless the nearest cell is among the visible cells of the nearest collection.
std::optional<IndexPath> v_indexPathInContainingCollectionView(const UIView& view);

} // namespace vosket
