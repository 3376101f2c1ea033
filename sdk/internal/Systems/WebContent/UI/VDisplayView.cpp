#include "sdk/internal/Systems/WebContent/UI/VDisplayView.hpp"

#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VDisplayView::~VDisplayView() {
    logDeallocation(*this, DeallocationLine::plain);
}

void VDisplayView::setWebContent(std::shared_ptr<VWebView> webView) {
    webContent_ = std::move(webView);
    applyLayout();
}

void VDisplayView::setDisplayHeight(std::optional<CGFloat> height) {
    displayHeight_ = height;
    handleDidSet(height, displayConstraintHeight_);
}

void VDisplayView::setDisplayWidth(std::optional<CGFloat> width) {
    displayWidth_ = width;
    handleDidSet(width, displayConstraintWidth_);
}

std::shared_ptr<UIView> VDisplayView::hitTest(CGPoint point, const UIEvent* event) {
    auto hit = VView::hitTest(point, event);
    return hit.get() != this ? hit : nullptr;
}

void VDisplayView::handleDidSet(std::optional<CGFloat> constant, const Constraint& constraint) {
    if (constant) {
        update(constraint, *constant);
    } else if (constraint) {
        constraint->setActive(false);
    }
}

void VDisplayView::update(const Constraint& constraint, CGFloat constant) {
    if (constraint && constraint->constant() == constant) {
        return;
    }
    setSubviewsVisibility(constant != 0);
    if (constraint) {
        constraint->setActive(false);
        constraint->setConstant(constant);
        constraint->setActive(true);
    }
}

void VDisplayView::setSubviewsVisibility(bool visible) {
    for (const auto& subview : subviews()) {
        subview->setHidden(!visible);
    }
}

void VDisplayView::applyLayout() {
    if (webContent_) {
        v_addSubview(*this, webContent_, anchorToContainer());
    }
}

} // namespace vosket
