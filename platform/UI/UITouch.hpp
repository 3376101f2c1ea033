#pragma once

#include "platform/UI/Geometry.hpp"

namespace platform {

class UIView;

/// A finger, or the pointer with its primary button down.
struct PLATFORM_EXPORT UITouch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    CGPoint screenLocation;

    /// Without a view, on the screen.
    CGPoint locationIn(const UIView* view) const;
};

} // namespace platform
