#pragma once

#include "platform/UI/UIViewController.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// A controller whose view is transparent and lets touches through.
class VPresentationRootViewController : public UIViewController {
public:
    ~VPresentationRootViewController() override;

    void loadView() override;
};

} // namespace vosket
