#pragma once

#include "platform/Foundation/Notification.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationContainer/VPresentationContainerWindow.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VPresentationFloatingContainerViewController.hpp"

namespace vosket {

/// The overlay window. It fades out on the host's screens where the content may not show, and in on the others.
class VPresentationFloatingContainerWindow final : public VPresentationContainerWindow {
public:
    using VPresentationContainerWindow::VPresentationContainerWindow;
    ~VPresentationFloatingContainerWindow() override;

    VPresentationFloatingContainerViewController* containerViewController() const override;

private:
    void init() override;
    void connectObservers();
    void hideContent(const Notification& notification);
    void showContent(const Notification& notification);
    void fadeTo(CGFloat alpha);
};

} // namespace vosket
