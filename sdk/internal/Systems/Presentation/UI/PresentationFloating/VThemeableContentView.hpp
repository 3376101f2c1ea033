#pragma once

#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Protocols/Theme/VScreenTheme.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VThemeableView.hpp"

namespace vosket {

/// The base of the card's two faces.
class VThemeableContentView : public VThemeableView {
public:
    VThemeableContentView(CGSize size, std::shared_ptr<const VScreenTheme> screen)
        : VThemeableView(size, std::move(screen)) {}
    explicit VThemeableContentView(const NSCoder& coder) : VThemeableView(coder) {}
    ~VThemeableContentView() override { logDeallocation(*this); }

    /// Null when the view has no theme, or one of another kind.
    std::shared_ptr<const VScreenTheme> screenTheme() const {
        return std::dynamic_pointer_cast<const VScreenTheme>(theme());
    }
};

} // namespace vosket
