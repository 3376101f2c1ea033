#include "sdk/internal/Extensions/UIKit/View.hpp"

namespace vosket {
namespace {

template <class Kind>
std::shared_ptr<Kind> nearestAncestor(const UIView& view) {
    for (const auto& ancestor : v_ancestors(view)) {
        if (auto match = std::dynamic_pointer_cast<Kind>(ancestor)) {
            return match;
        }
    }
    return nullptr;
}

template <class List, class Cell>
std::optional<IndexPath> indexPathInNearest(const UIView& view) {
    const auto list = nearestAncestor<List>(view);
    const auto cell = nearestAncestor<Cell>(view);
    if (!list || !cell || std::ranges::count(list->visibleCells(), cell) == 0) {
        return std::nullopt;
    }
    return list->indexPathForCell(*cell);
}

} // namespace

bool v_alphaHidden(const UIView& view) {
    return view.isHidden() || view.alpha() == 0;
}

std::vector<std::shared_ptr<UIView>> v_allSubviews(const UIView& view) {
    auto all = view.subviews();
    for (const auto& subview : view.subviews()) {
        std::ranges::move(v_allSubviews(*subview), std::back_inserter(all));
    }
    return all;
}

std::vector<std::shared_ptr<UIView>> v_ancestors(const UIView& view) {
    std::vector<std::shared_ptr<UIView>> ancestors;
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        ancestors.push_back(ancestor);
    }
    return ancestors;
}

bool v_containedInTableView(const UIView& view) {
    return nearestAncestor<UITableView>(view) != nullptr;
}

std::shared_ptr<UITableViewCell> v_containedInTableViewCell(const UIView& view) {
    return nearestAncestor<UITableViewCell>(view);
}

std::optional<IndexPath> v_indexPathInContainingTableView(const UIView& view) {
    return indexPathInNearest<UITableView, UITableViewCell>(view);
}

bool v_containedInCollectionView(const UIView& view) {
    return nearestAncestor<UICollectionView>(view) != nullptr;
}

std::shared_ptr<UICollectionViewCell> v_containingCollectionViewCell(const UIView& view) {
    return nearestAncestor<UICollectionViewCell>(view);
}

std::optional<IndexPath> v_indexPathInContainingCollectionView(const UIView& view) {
    return indexPathInNearest<UICollectionView, UICollectionViewCell>(view);
}

} // namespace vosket
