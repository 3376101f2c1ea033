#pragma once

#include "platform/UI/UITableView.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The row under the event's touch.
std::optional<IndexPath> v_indexPath(const UITableView& table, const UIEvent& event);

/// Null when the row is not on the screen.
std::shared_ptr<UITableViewCell> v_visibleCell(const UITableView& table, IndexPath indexPath);

} // namespace vosket
