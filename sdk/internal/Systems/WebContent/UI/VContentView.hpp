#pragma once

#include "sdk/internal/CustomUI/UIKit/Base/VView.hpp"

namespace vosket {

/// The empty container, in the card's large face, into which the page's display view is put.
class VContentView final : public VView {
public:
    using VView::VView;

    static Class& staticClass();
};

} // namespace vosket
