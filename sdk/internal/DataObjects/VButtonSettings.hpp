/*
 * Holds a button's look behind the theme interface. Values enter once through the constructor,
 * from `decode` or `fallback`, and are then only read. Strings and the font are returned as
 * copies, while the border, shadow and corners are shared with the caller as pointers to const.
 */
#pragma once

#include "platform/Foundation/Decoder.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/public/Theme/VButtonTheme.hpp"

namespace vosket {

/// The "buttonTemplate" of a theme file.
class VButtonSettings final : public NSObject, public VButtonTheme {
public:
    struct Values {
        std::string titleText;
        // Colours stay as text here, so a malformed one is not noticed when the file is decoded.
        std::string titleColor;
        std::string iconImage;
        std::string iconColor;
        // This pointer and the next two must be set before `encode` is called.
        std::shared_ptr<const VBorder> contentBorder;
        std::shared_ptr<const VShadow> contentShadow;
        std::shared_ptr<const VClipCorner> contentCorners;
        // Already resolved to a real font, not the name and size from the file.
        UIFont titleFont;
    };

    // Performs no checks; the caller answers for complete values.
    explicit VButtonSettings(Values values) : values_(std::move(values)) {}
    ~VButtonSettings() override;

    /// The built-in part, made anew by each call.
    static std::shared_ptr<const VButtonSettings> fallback();

    /// Throws `DecodingError`.
    static std::shared_ptr<const VButtonSettings> decode(const Decoder& decoder);
    Value encode() const;

    std::string titleText() const override { return values_.titleText; }
    UIFont titleFont() const override { return values_.titleFont; }
    std::string titleColor() const override { return values_.titleColor; }
    std::string iconImage() const override { return values_.iconImage; }
    std::string iconColor() const override { return values_.iconColor; }
    std::shared_ptr<const VBorder> contentBorder() const override { return values_.contentBorder; }
    std::shared_ptr<const VShadow> contentShadow() const override { return values_.contentShadow; }
    std::shared_ptr<const VClipCorner> contentCorners() const override { return values_.contentCorners; }

private:
    Values values_;
};

} // namespace vosket
