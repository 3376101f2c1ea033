#pragma once

#include <memory>
#include <optional>
#include <ranges>

namespace vosket {

/// Whether there is a value, be it false or zero.
template <class T>
bool v_isExist(const std::optional<T>& optional) {
    return optional.has_value();
}

template <class T>
bool v_isExist(const std::shared_ptr<T>& object) {
    return object != nullptr;
}

/// For dictionaries and hash tables.
bool v_isEmpty(const std::ranges::sized_range auto& table) {
    return std::ranges::empty(table);
}

bool v_hasContent(const std::ranges::sized_range auto& table) {
    return !v_isEmpty(table);
}

} // namespace vosket
