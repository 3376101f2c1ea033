#pragma once

#include "platform/Foundation/Data.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

inline constexpr std::string_view emptyString;

inline bool v_isNotEmpty(std::string_view text) {
    return !text.empty();
}

/// Nothing when there are no bytes, or they are not UTF-8.
inline std::optional<std::string> stringWithOptionalData(const std::optional<Data>& data) {
    return data ? textFromData(*data) : std::nullopt;
}

} // namespace vosket
