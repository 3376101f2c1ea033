#pragma once

#include "platform/UI/UIFont.hpp"
#include "sdk/public/Theme/VBorder.hpp"
#include "sdk/public/Theme/VClipCorner.hpp"
#include "sdk/public/Theme/VShadow.hpp"
#include "sdk/public/Theme/VTheme.hpp"

namespace vosket {

/// The look of the host button. A host may implement it to style one button apart from the theme file.
class VOSKET_EXPORT VButtonTheme : public VTheme {
public:
    virtual std::string titleText() const = 0;
    virtual platform::UIFont titleFont() const = 0;
    virtual std::string titleColor() const = 0;
    virtual std::string iconImage() const = 0;
    virtual std::string iconColor() const = 0;

    // Never null.
    virtual std::shared_ptr<const VBorder> contentBorder() const = 0;
    virtual std::shared_ptr<const VShadow> contentShadow() const = 0;
    virtual std::shared_ptr<const VClipCorner> contentCorners() const = 0;
};

} // namespace vosket
