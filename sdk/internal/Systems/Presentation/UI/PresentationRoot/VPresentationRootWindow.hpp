#pragma once

#include "sdk/internal/CustomUI/UIKit/Base/VWindow.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

/// The base of the overlay's windows.
class VPresentationRootWindow : public VWindow {
public:
    using VWindow::VWindow;
    ~VPresentationRootWindow() override { logDeallocation(*this, DeallocationLine::verbose); }
};

} // namespace vosket
