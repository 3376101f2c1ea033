#pragma once

#include "platform/UI/UINib.hpp"
#include "platform/UI/UIView.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The base of the SDK's views.
class VView : public UIView {
public:
    using UIView::UIView;
    ~VView() override;

    /// The most derived class's name; known from `init()` on.
    virtual std::string nameNib() const;

    /// The nib of that name in the SDK's own bundle.
    UINib classNib() const;
};

} // namespace vosket
