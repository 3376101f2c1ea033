#pragma once

#include "sdk/internal/Systems/Presentation/UI/Presentation/VPresentationView.hpp"

namespace vosket {

/// The veil behind the maximised card. It is invisible at first, and never takes a touch.
class VPresentationDimmingView : public VPresentationView {
public:
    using VPresentationView::VPresentationView;
    ~VPresentationDimmingView() override;

    void animateAlpha(bool visible);

protected:
    void init() override;
};

} // namespace vosket
