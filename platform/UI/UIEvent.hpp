#pragma once

#include "platform/UI/UITouch.hpp"

#include <vector>

namespace platform {

struct UIEvent {
    /// One touch when the user caused the event, and none when the program did.
    std::vector<UITouch> allTouches;
};

} // namespace platform
