#pragma once

#include "platform/Runtime/OptionSet.hpp"
#include "sdk/internal/Namespace.hpp"

#include <functional>
#include <iterator>
#include <type_traits>

namespace vosket {

template <class Ward>
concept Iterable = requires(Ward& ward) {
    std::ranges::begin(ward);
};

/// A flag, a number, a record: a ward without elements.
template <class Ward>
concept PlainWard = !Iterable<Ward> && !OptionSet<Ward>;

template <class Ward>
concept Hashable = std::is_default_constructible_v<std::hash<Ward>>;

template <class Ward>
concept Describable = requires(const Ward& ward) {
    ward.description();
};

template <class Ward>
concept DebugDescribable = requires(const Ward& ward) {
    ward.debugDescription();
};

template <class Ward>
concept Reflectable = requires(const Ward& ward) {
    ward.customMirror();
};

} // namespace vosket
