#pragma once

#include "platform/UI/UIFont.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/public/Theme/VTheme.hpp"

namespace vosket {

/// The text and look of the short notice at the bottom of the overlay.
class VSnackbarTheme : public VTheme {
public:
    virtual std::string titleText() const = 0;
    virtual UIFont titleFont() const = 0;
    virtual std::string titleColor() const = 0;
    virtual std::string backgroundColor() const = 0;

    /// Empty when the theme sets no icon.
    virtual std::string iconImage() const = 0;
    virtual std::string iconColor() const = 0;
};

} // namespace vosket
