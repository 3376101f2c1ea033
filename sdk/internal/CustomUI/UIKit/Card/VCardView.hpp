#pragma once

#include "sdk/internal/CustomUI/UIKit/Base/VView.hpp"
#include "sdk/public/UI/Card.hpp"

namespace vosket {

/// A view with a fill, a border, a shadow and rounded corners, which clip what is added to it.
class VCardView : public Card<VView> {
public:
    using Card::Card;
    ~VCardView() override;
};

} // namespace vosket
