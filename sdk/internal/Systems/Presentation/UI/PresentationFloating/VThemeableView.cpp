/*
 * Gives themed views one start-up path, content from a nib and then the theme, with two override
 * points that stop the program unless a subclass replaces them.
 */
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VThemeableView.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/Extensions/UIKit/Image.hpp"
#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VThemeableView::~VThemeableView() {
    logDeallocation(*this);
}

void VThemeableView::init() {
    VView::init();
    // A view decoded from another nib is themed later, in awakeFromNib, when its outlets are
    // connected.
    if (isFromNib()) {
        setAlpha(0);
        return;
    }
    // The content must come first, because applyThemeSettings may write to the outlets that the
    // nib connects, and may replace the white background.
    commonInit();
    if (theme_) {
        applyThemeSettings();
    }
}

void VThemeableView::commonInit() {
    setBackgroundColor(UIColor::white());
    setAlpha(0);
    loadNibContent();
}

void VThemeableView::awakeFromNib() {
    VView::awakeFromNib();
    applyThemeSettings();
}

void VThemeableView::applyThemeSettings() {
    fatalError("override point");
}

void VThemeableView::loadNibContent() {
    fatalError("override point");
}

void VThemeableView::fillWith(const std::shared_ptr<UIView>& content) {
    v_addSubview(*this, content, anchorToContainer());
}

void VThemeableView::applyIcon(const std::shared_ptr<UIImageView>& icon, const std::string& imageName,
                               const std::string& hexColor) {
    // An empty name skips the tint too.
    if (icon && !imageName.empty()) {
        icon->setImage(v_templateImageCalled(imageName));
        icon->setTintColor(v_colorWithHex(hexColor));
    }
}

} // namespace vosket
