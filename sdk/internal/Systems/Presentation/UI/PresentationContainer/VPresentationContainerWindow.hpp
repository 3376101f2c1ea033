#pragma once

#include "sdk/internal/Systems/Presentation/UI/Presentation/VPresentationWindow.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationContainer/VPresentationContainerViewController.hpp"

namespace vosket {

/// Lets every touch outside the card through to the windows below, unless something is presented over the card.
class VPresentationContainerWindow : public VPresentationWindow {
public:
    using VPresentationWindow::VPresentationWindow;

    /// Null when the root is of another class.
    virtual VPresentationContainerViewController* containerViewController() const;

    std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event) override;
};

} // namespace vosket
