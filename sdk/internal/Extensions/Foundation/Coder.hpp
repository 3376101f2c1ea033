#pragma once

#include "platform/Foundation/NSCoder.hpp"
#include "platform/UI/Corners.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Stores one integer: 1 for top-left, 2 for top-right, 4 for bottom-left and 8 for bottom-right, and no other bit.
void v_encodeUIRectCorner(NSCoder& coder, UIRectCorner corners, std::string key);

/// Other bits are ignored, and a missing key gives the empty set.
UIRectCorner v_decodeUIRectCorner(const NSCoder& coder, std::string_view key);

} // namespace vosket
