#pragma once

#include "sdk/internal/Systems/Presentation/UI/Presentation/VPresentationDimmingView.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationRoot/VPresentationRootViewController.hpp"

namespace vosket {

/// Has a dimming view that fills its view, below everything else.
class VPresentationViewController : public VPresentationRootViewController {
public:
    ~VPresentationViewController() override;

    /// Null until the view is loaded.
    const std::shared_ptr<VPresentationDimmingView>& dimmingBackgroundView() const { return dimmingBackgroundView_; }

    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<VPresentationDimmingView> dimmingBackgroundView_;
};

} // namespace vosket
