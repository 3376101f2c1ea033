#pragma once

#include "platform/Foundation/Decoder.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Protocols/Theme/VSnackbarTheme.hpp"

namespace vosket {

/// The "snackbarView" of a theme file.
class VSnackbarSettings final : public NSObject, public VSnackbarTheme {
public:
    struct Values {
        std::string titleText;
        std::string titleColor;
        std::string iconImage;
        std::string iconColor;
        std::string backgroundColor;
        UIFont titleFont;
    };

    explicit VSnackbarSettings(Values values) : values_(std::move(values)) {}
    ~VSnackbarSettings() override;

    /// The built-in part, made anew by each call.
    static std::shared_ptr<const VSnackbarSettings> fallback();

    /// Throws `DecodingError`.
    static std::shared_ptr<const VSnackbarSettings> decode(const Decoder& decoder);
    Value encode() const;

    std::string titleText() const override { return values_.titleText; }
    UIFont titleFont() const override { return values_.titleFont; }
    std::string titleColor() const override { return values_.titleColor; }
    std::string backgroundColor() const override { return values_.backgroundColor; }
    std::string iconImage() const override { return values_.iconImage; }
    std::string iconColor() const override { return values_.iconColor; }

private:
    Values values_;
};

} // namespace vosket
