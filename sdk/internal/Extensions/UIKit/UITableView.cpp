#include "sdk/internal/Extensions/UIKit/UITableView.hpp"

#include "sdk/internal/Extensions/UIKit/UIEvent.hpp"

#include <algorithm>

namespace vosket {

std::optional<IndexPath> v_indexPath(const UITableView& table, const UIEvent& event) {
    const auto location = v_location(event, &table);
    return location ? table.indexPathForRowAt(*location) : std::nullopt;
}

std::shared_ptr<UITableViewCell> v_visibleCell(const UITableView& table, IndexPath indexPath) {
    const auto cells = table.visibleCells();
    const auto found =
        std::ranges::find_if(cells, [&](const auto& cell) { return table.indexPathForCell(*cell) == indexPath; });
    return found != cells.end() ? *found : nullptr;
}

} // namespace vosket
