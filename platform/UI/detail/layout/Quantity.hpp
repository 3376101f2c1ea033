/*
 * Lets layout code address a frame's number by axis and kind, and compare such addresses, without
 * naming the field.
 */
#pragma once

#include "platform/Runtime/OptionSet.hpp"
#include "platform/UI/Geometry.hpp"

#include <cstdint>

namespace platform::layout {

class Node;

// The values 0 and 1 are bit positions in the flags of `Node` and `Reach`.
enum class Axis : std::uint8_t { horizontal, vertical };

/// One of the four numbers of a view's frame.
struct Quantity {
    enum class Kind : std::uint8_t { origin, extent };

    Node* node = nullptr;
    Axis axis = Axis::horizontal;
    Kind kind = Kind::origin;

    // Refers into the caller's frame, so it must not outlive it.
    CGFloat& in(CGRect& frame) const {
        if (kind == Kind::origin) {
            return axis == Axis::horizontal ? frame.origin.x : frame.origin.y;
        }
        return axis == Axis::horizontal ? frame.size.width : frame.size.height;
    }

    bool operator==(const Quantity&) const = default;
};

} // namespace platform::layout
