#pragma once

#include "sdk/public/Theme/VTheme.hpp"

#include <string>

namespace vosket {

/// The icon that flies from the user's tap to the card when an offering is added.
class VAddItemAnimationTheme : public VTheme {
public:
    virtual std::string iconImage() const = 0;
    virtual std::string iconColor() const = 0;
};

} // namespace vosket
