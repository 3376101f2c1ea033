#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/WardConcepts.hpp"

namespace vosket {

/// Calls the body with a span of the ward's elements, if they lie in one block. Answers the body's result or nothing;
/// for a body without result, whether it ran.
template <class Lent, class Ward, class Body>
auto lendStorage(Ward& ward, Body& body) {
    using Result = std::decay_t<std::invoke_result_t<Body&, std::span<Lent>>>;
    using Answer = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;
    if constexpr (!ContiguousCollection<Ward>) {
        return Answer();
    } else if constexpr (std::is_void_v<Result>) {
        body(std::span<Lent>(ward));
        return true;
    } else {
        return Answer(std::in_place, body(std::span<Lent>(ward)));
    }
}

} // namespace vosket
