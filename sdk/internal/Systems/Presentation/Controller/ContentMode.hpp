#pragma once

#include <string_view>

namespace vosket {

/// The face that the floating card shows.
enum class ContentMode { minimized = 0, maximized = 1 };

constexpr std::string_view description(ContentMode mode) {
    return mode == ContentMode::minimized ? "minimized" : "maximized";
}

/// Every text but "minimized" means maximized.
constexpr ContentMode contentModeFromString(std::string_view text) {
    return text == description(ContentMode::minimized) ? ContentMode::minimized : ContentMode::maximized;
}

} // namespace vosket
