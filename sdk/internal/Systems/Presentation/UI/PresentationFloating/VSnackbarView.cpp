/*
 * Loads a strip with an icon and a label from its nib and gives both the look and content of the
 * theme.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VSnackbarView.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/Outlet.hpp"

namespace vosket {

// The nib connects its outlets through these selector names, so the names must match those in the
// nib. The class is built once, on the first call.
Class& VSnackbarView::staticClass() {
    static Class& cls = ClassBuilder<VSnackbarView, VThemeableView>()
                            .method("setContentLabel:", outlet(&VSnackbarView::contentLabel_))
                            .method("setContentIcon:", outlet(&VSnackbarView::contentIcon_))
                            .build();
    return cls;
}

std::shared_ptr<const VSnackbarTheme> VSnackbarView::snackbarTheme() const {
    return std::dynamic_pointer_cast<const VSnackbarTheme>(theme());
}

void VSnackbarView::loadNibContent() {
    installNibContent<UIView>();
}

void VSnackbarView::applyThemeSettings() {
    v_logger().verbose(Tag::ui_floating_general());
    const auto snackbar = snackbarTheme();
    if (!snackbar) {
        return;
    }
    setBackgroundColor(v_colorWithHex(snackbar->backgroundColor()));
    // The outlets are weak, and the label is null until the nib is loaded. For a view made in
    // code, the base class loads the nib before it calls this.
    if (const auto label = contentLabel()) {
        label->setText(snackbar->titleText());
        label->setTextColor(v_colorWithHex(snackbar->titleColor()));
        label->setFont(snackbar->titleFont());
    }
    applyIcon(contentIcon(), snackbar->iconImage(), snackbar->iconColor());
}

} // namespace vosket
