#pragma once

#include "sdk/internal/Systems/ScreenChange/VScreenControl.hpp"
#include "sdk/internal/Systems/ScreenChange/VScreenValidation.hpp"

namespace vosket {

class VScreenControllerProtocol : public VScreenControl, public VScreenValidation {
public:
    /// Starts to follow the host's screens.
    virtual void activate() = 0;
};

} // namespace vosket
