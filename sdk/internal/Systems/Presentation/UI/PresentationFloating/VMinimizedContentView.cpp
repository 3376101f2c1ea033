/*
 * Builds the minimised face from its nib and dresses its label and icon from the theme. The nib
 * fills the weak fields through the setters registered in staticClass(), so the label may be
 * missing.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VMinimizedContentView.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/UI/UIControl.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/Outlet.hpp"

namespace vosket {

Class& VMinimizedContentView::staticClass() {
    static Class& cls = ClassBuilder<VMinimizedContentView, VThemeableContentView>()
                            .method("setDragIcon:", outlet(&VMinimizedContentView::dragIcon_))
                            .method("setStateIcon:", outlet(&VMinimizedContentView::stateIcon_))
                            .method("setStateLabel:", outlet(&VMinimizedContentView::stateLabel_))
                            .build();
    return cls;
}

void VMinimizedContentView::loadNibContent() {
    // The nib's root is itself a control, so the whole face takes the tap. With no such root, no
    // action is added.
    if (const auto control = installNibContent<UIControl>()) {
        control->addTarget(nullptr, "userDidTapMaximize:forEvent:", UIControlEvents::touchUpInside);
    }
}

void VMinimizedContentView::applyThemeSettings() {
    v_logger().verbose(Tag::ui_floating_general());
    const auto screen = screenTheme();
    // Without a theme for this screen, the label and icon stay as the nib made them.
    if (!screen) {
        return;
    }
    if (const auto label = stateLabel()) {
        label->setText(screen->titleText());
        label->setFont(screen->titleFont());
        label->setTextColor(v_colorWithHex(screen->titleColor()));
    }
    applyIcon(stateIcon(), screen->iconImage(), screen->iconColor());
}

} // namespace vosket
