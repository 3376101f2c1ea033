/*
 * Connects the maximised face to its nib and puts the theme's image on its icon. staticClass()
 * registers the setters through which the nib fills the weak fields; loadNibContent() then hooks
 * up the control.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VMaximizedContentView.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/Extensions/UIKit/Image.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/Outlet.hpp"
#include "sdk/internal/Systems/WebContent/UI/VContentView.hpp"

namespace vosket {

Class& VMaximizedContentView::staticClass() {
    static Class& cls = ClassBuilder<VMaximizedContentView, VThemeableContentView>()
                            .method("setActionIcon:", outlet(&VMaximizedContentView::actionIcon_))
                            .method("setActionControl:", outlet(&VMaximizedContentView::actionControl_))
                            .method("setWebContainer:", outlet(&VMaximizedContentView::webContainer_))
                            .build();
    return cls;
}

void VMaximizedContentView::loadNibContent() {
    // The order counts: the outlets are filled while the nib is being installed, so
    // actionControl() is null before that.
    if (installNibContent<UIView>() && actionControl()) {
        actionControl()->addTarget(nullptr, "userDidTapMinimize:forEvent:", UIControlEvents::touchUpInside);
    }
}

void VMaximizedContentView::applyThemeSettings() {
    v_logger().verbose(Tag::ui_floating_general());
    const auto screen = screenTheme();
    // An empty image name keeps the icon the nib came with.
    if (screen && !screen->actionImage().empty() && actionIcon()) {
        actionIcon()->setImage(v_imageCalled(screen->actionImage()));
    }
}

} // namespace vosket
