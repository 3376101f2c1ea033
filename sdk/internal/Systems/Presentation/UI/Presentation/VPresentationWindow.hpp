/*
 * Hands out the window's root as a presentation view controller. The pointer is a plain one: the
 * root stays owned elsewhere, so callers should not keep it.
 */
#pragma once

#include "sdk/internal/Systems/Presentation/UI/Presentation/VPresentationViewController.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationRoot/VPresentationRootWindow.hpp"

namespace vosket {

class VPresentationWindow : public VPresentationRootWindow {
public:
    using VPresentationRootWindow::VPresentationRootWindow;

    /// Null when the root is of another class.
    VPresentationViewController* presentationViewController() const {
        return dynamic_cast<VPresentationViewController*>(rootViewController().get());
    }
};

} // namespace vosket
