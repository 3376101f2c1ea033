#pragma once

#include "platform/UI/UILabel.hpp"
#include "sdk/internal/Protocols/Theme/VSnackbarTheme.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VThemeableView.hpp"

namespace vosket {

/// A strip with the theme's icon and message.
class VSnackbarView final : public VThemeableView {
public:
    using VThemeableView::VThemeableView;
    static Class& staticClass();

    /// Null when the view has no theme, or one of another kind.
    std::shared_ptr<const VSnackbarTheme> snackbarTheme() const;

    std::shared_ptr<UILabel> contentLabel() const { return contentLabel_.lock(); }
    std::shared_ptr<UIImageView> contentIcon() const { return contentIcon_.lock(); }

    void applyThemeSettings() override;

private:
    void loadNibContent() override;

    std::weak_ptr<UILabel> contentLabel_;
    std::weak_ptr<UIImageView> contentIcon_;
};

} // namespace vosket
