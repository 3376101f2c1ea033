#pragma once

#include "platform/UI/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An installed typeface at a size. It needs no display, and may be made before `main`.
class PLATFORM_EXPORT UIFont {
public:
    enum class Weight { regular = 400, medium = 500, semibold = 600, bold = 700 };

    static UIFont systemFont(CGFloat size, Weight weight = Weight::regular);

    /// By a name such as "Sora-ExtraBold", or a family's name. Nothing when no such font is installed.
    static std::optional<UIFont> named(std::string_view name, CGFloat size);

    const std::string& fontName() const { return fontName_; }
    CGFloat pointSize() const { return pointSize_; }

    /// The family and the style as the text engine names them, such as "Sora, Ultra-Bold".
    const std::string& face() const { return face_; }

    UIFont withSize(CGFloat size) const;

    bool operator==(const UIFont&) const = default;

private:
    UIFont(std::string fontName, std::string face, CGFloat pointSize);

    std::string fontName_;
    std::string face_;
    CGFloat pointSize_;
};

} // namespace platform
