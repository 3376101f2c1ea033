#pragma once

#include "sdk/internal/Protocols/Theme/VAddItemAnimationTheme.hpp"
#include "sdk/internal/Protocols/Theme/VScreenTheme.hpp"
#include "sdk/internal/Protocols/Theme/VSnackbarTheme.hpp"
#include "sdk/public/Theme/VButtonTheme.hpp"

namespace vosket {

/// The whole theme. A part may be null, but never in a theme that was read from a file or is built in.
class VSDKTheme : public VTheme {
public:
    virtual std::shared_ptr<const VButtonTheme> buttonTemplate() const = 0;
    virtual std::shared_ptr<const VScreenTheme> minimizedScreen() const = 0;
    virtual std::shared_ptr<const VScreenTheme> maximizedScreen() const = 0;
    virtual std::shared_ptr<const VSnackbarTheme> snackbarView() const = 0;
    virtual std::shared_ptr<const VAddItemAnimationTheme> addItemAnimation() const = 0;
};

} // namespace vosket
