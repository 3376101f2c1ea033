#pragma once

#include "sdk/internal/CustomUI/UIKit/Base/VView.hpp"

namespace vosket {

/// A view that takes no touch on its own empty area; only its subviews do.
class VPresentationRootView : public VView {
public:
    using VView::VView;
    ~VPresentationRootView() override;

    std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event) override;
};

} // namespace vosket
