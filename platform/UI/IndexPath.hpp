#pragma once

#include <compare>
#include <cstddef>

namespace platform {

/// A row of a table, or an item of a collection.
struct IndexPath {
    std::size_t section = 0;
    std::size_t row = 0;

    auto operator<=>(const IndexPath&) const = default;
};

} // namespace platform
