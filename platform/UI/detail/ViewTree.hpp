#pragma once

#include "platform/UI/UIView.hpp"

namespace platform::detail {

/// A view that is fainter takes no input.
inline constexpr CGFloat leastAlphaForInput = 0.01;

/// For a change to what all views below this one inherit.
inline void setTreeNeedsLayout(UIView& view) {
    view.setNeedsLayout();
    for (const auto& subview : view.subviews()) {
        setTreeNeedsLayout(*subview);
    }
}

} // namespace platform::detail
