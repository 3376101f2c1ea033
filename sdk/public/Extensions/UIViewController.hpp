#pragma once

#include "platform/UI/UIViewController.hpp"
#include "sdk/public/Export.hpp"

#include <functional>
#include <optional>

namespace vosket {

/// Answers the rectangle, in window coordinates, within which the card may be dragged; or nothing, for the screen's
/// safe area. The SDK calls it on the main thread whenever it needs the area.
using AreaComputation = std::function<std::optional<platform::CGRect>()>;

/// Empty when the screen has none. Main thread only.
VOSKET_EXPORT AreaComputation vosketAreaComputation(const platform::UIViewController& controller);

/// Gives a screen a drag area of its own; an empty function removes it. The controller keeps the function, which
/// therefore must not hold the controller strongly. Main thread only.
VOSKET_EXPORT void setVosketAreaComputation(platform::UIViewController& controller, AreaComputation computation);

} // namespace vosket
