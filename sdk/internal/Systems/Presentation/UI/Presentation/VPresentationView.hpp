#pragma once

#include "sdk/internal/Systems/Presentation/UI/PresentationRoot/VPresentationRootView.hpp"

namespace vosket {

/// A transparent view that lets touches through.
class VPresentationView : public VPresentationRootView {
public:
    using VPresentationRootView::VPresentationRootView;
    ~VPresentationView() override;

protected:
    void init() override;
};

} // namespace vosket
