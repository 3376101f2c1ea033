#pragma once

#include "platform/UI/UIEvent.hpp"
#include "sdk/internal/Namespace.hpp"

#include <optional>

namespace vosket {

/// Where the event's touch is, in the view's coordinates. Nothing without a view or without a touch.
inline std::optional<CGPoint> v_location(const UIEvent& event, const UIView* view) {
    if (view == nullptr || event.allTouches.empty()) {
        return std::nullopt;
    }
    return event.allTouches.front().locationIn(view);
}

} // namespace vosket
