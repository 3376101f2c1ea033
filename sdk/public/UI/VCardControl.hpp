#pragma once

#include "sdk/public/UI/Card.hpp"
#include "sdk/public/UI/VControl.hpp"

namespace vosket {

/// A control that is drawn as a card. Main thread only.
class VOSKET_EXPORT _VCardControl : public Card<_VControl> {
public:
    using Card::Card;
    ~_VCardControl() override;
    static platform::Class& staticClass();
};

} // namespace vosket
