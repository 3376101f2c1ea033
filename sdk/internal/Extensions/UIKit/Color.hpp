#pragma once

#include "platform/UI/UIColor.hpp"
#include "sdk/internal/Namespace.hpp"

#include <optional>

namespace vosket {

/// From "#RRGGBB" with the given alpha, or from "#RRGGBBAA" with its own. The "#" is optional and case is ignored.
std::optional<UIColor> v_colorWithHex(std::optional<std::string_view> hex, CGFloat alpha = 1);

/// "#RRGGBB" for an opaque colour, otherwise "#RRGGBBAA".
std::string v_hexString(UIColor color);

} // namespace vosket
