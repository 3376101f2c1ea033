#pragma once

#include <type_traits>

namespace platform {

/// Specialise as true for a scoped enumeration whose cases are bits. `Options{}` is the empty set.
template <class Enumeration>
inline constexpr bool isOptionSet = false;

template <class Enumeration>
concept OptionSet = isOptionSet<Enumeration>;

template <class Enumeration>
constexpr auto rawValue(Enumeration value) requires std::is_enum_v<Enumeration> {
    return static_cast<std::underlying_type_t<Enumeration>>(value);
}

template <OptionSet Options>
constexpr Options operator|(Options left, Options right) {
    return static_cast<Options>(rawValue(left) | rawValue(right));
}

template <OptionSet Options>
constexpr Options& operator|=(Options& left, Options right) {
    return left = left | right;
}

template <OptionSet Options>
constexpr Options operator&(Options left, Options right) {
    return static_cast<Options>(rawValue(left) & rawValue(right));
}

template <OptionSet Options>
constexpr Options without(Options set, Options removed) {
    return static_cast<Options>(rawValue(set) & ~rawValue(removed));
}

/// Whether every bit of `members` is in `set`.
template <OptionSet Options>
constexpr bool contains(Options set, Options members) {
    return (set & members) == members;
}

} // namespace platform
