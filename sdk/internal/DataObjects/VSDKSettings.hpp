#pragma once

#include "sdk/internal/DataObjects/VAddItemAnimationSettings.hpp"
#include "sdk/internal/DataObjects/VButtonSettings.hpp"
#include "sdk/internal/DataObjects/VScreenSettings.hpp"
#include "sdk/internal/DataObjects/VSnackbarSettings.hpp"
#include "sdk/internal/Protocols/Theme/VSDKTheme.hpp"

namespace vosket {

/// The root object of a theme file.
class VSDKSettings final : public NSObject, public VSDKTheme {
public:
    struct Parts {
        std::shared_ptr<const VButtonSettings> buttonTemplate;
        std::shared_ptr<const VScreenSettings> minimizedScreen;
        std::shared_ptr<const VScreenSettings> maximizedScreen;
        std::shared_ptr<const VSnackbarSettings> snackbarView;
        std::shared_ptr<const VAddItemAnimationSettings> addItemAnimation;
    };

    explicit VSDKSettings(Parts parts) : parts_(std::move(parts)) {}
    ~VSDKSettings() override;

    /// The built-in theme, made anew by each call.
    static std::shared_ptr<const VSDKTheme> fallback();

    /// A part that is absent or null is the built-in one. A part that is present borrows nothing from that, and any
    /// fault in it throws `DecodingError`.
    static std::shared_ptr<const VSDKSettings> decode(const Decoder& decoder);
    Value encode() const;

    std::shared_ptr<const VButtonTheme> buttonTemplate() const override { return parts_.buttonTemplate; }
    std::shared_ptr<const VScreenTheme> minimizedScreen() const override { return parts_.minimizedScreen; }
    std::shared_ptr<const VScreenTheme> maximizedScreen() const override { return parts_.maximizedScreen; }
    std::shared_ptr<const VSnackbarTheme> snackbarView() const override { return parts_.snackbarView; }
    std::shared_ptr<const VAddItemAnimationTheme> addItemAnimation() const override { return parts_.addItemAnimation; }

private:
    Parts parts_;
};

} // namespace vosket
