#pragma once

#include "platform/UI/Geometry.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/public/Theme/VTheme.hpp"

namespace vosket {

/// A font as a theme file names it. It need not be installed.
class VFontInfoTheme : public VTheme {
public:
    virtual std::string name() const = 0;
    virtual CGFloat size() const = 0;
};

} // namespace vosket
