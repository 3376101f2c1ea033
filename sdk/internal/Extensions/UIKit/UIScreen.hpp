#pragma once

#include "platform/UI/UIScreen.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// A square screen is landscape.
inline bool v_isPortrait(const UIScreen& screen) {
    return screen.bounds().width() < screen.bounds().height();
}

inline bool v_isLandscape(const UIScreen& screen) {
    return !v_isPortrait(screen);
}

} // namespace vosket
