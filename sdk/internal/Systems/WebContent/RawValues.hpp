#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vosket {

/// The texts of an enumeration whose cases count up from zero, up to and including `last`.
template <auto last>
struct RawValues {
    using Enumeration = decltype(last);

    constexpr std::string_view textOf(Enumeration value) const { return texts.at(static_cast<std::size_t>(value)); }

    constexpr std::optional<Enumeration> caseOf(std::string_view text) const {
        const auto match = std::ranges::find(texts, text);
        return match != texts.end() ? std::optional(static_cast<Enumeration>(match - texts.begin())) : std::nullopt;
    }

    std::array<std::string_view, static_cast<std::size_t>(last) + 1> texts;
};

} // namespace vosket
