/*
 * Draws a card on two layers: the view's own, and that of an inner container which holds the
 * subviews. Setting up attaches the container and saves the view's original background; each
 * layout then redraws the settings and fits the container and the shadow to the current bounds.
 */
#include "sdk/public/UI/CardAppearance.hpp"

#include "sdk/internal/Extensions/CoreAnimation/CornerMask.hpp"

namespace vosket {
namespace {

class VPrivateContainerView final : public UIView {};

} // namespace

CardAppearance::CardAppearance(UIView& card) : containerView_(make<VPrivateContainerView>()), card_(card) {}

bool CardAppearance::hasSubview(const UIView& view) const {
    return view.superview() == containerView_;
}

void CardAppearance::applyViewSettings() {
    CALayer& layer = card_.layer();
    if (isShapeEnabled()) {
        setShape(shapeRadius(), v_cornerMask(clipedCorners()));
    }
    // Unlike the shape, border and shadow, the fill is set on every call. With the content colour
    // off, it is clear as long as prepareView() has saved no colour.
    layer.setBackgroundColor(contentColorEnabled() ? contentColor() : backupColor_.value_or(UIColor::clear()));
    if (isBorderEnabled()) {
        layer.setBorderColor(borderColor());
        layer.setBorderWidth(borderWidth());
    }
    if (isShadowEnabled()) {
        layer.setShadowOpacity(shadowOpacity());
        layer.setShadowOffset(shadowOffset());
        layer.setShadowRadius(shadowRadius());
        layer.setShadowColor(shadowColor());
    }
}

void CardAppearance::clearViewSettings() {
    CALayer& layer = card_.layer();
    layer.setBackgroundColor(std::nullopt);
    setShape(0, CACornerMask::all);
    layer.setBorderColor(UIColor::black());
    layer.setBorderWidth(0);
    layer.setShadowOpacity(0);
    layer.setShadowOffset({0, -3});
    layer.setShadowRadius(3);
    layer.setShadowColor(UIColor::black());
}

void CardAppearance::commonInit() {
    // The qualified call goes past Card::addSubview, which would put the container into itself.
    card_.UIView::addSubview(containerView_);
    applyViewSettings();
}

void CardAppearance::prepareView() {
    // Must be read before the next line clears it, or the original fill would be lost.
    backupColor_ = card_.backgroundColor();
    card_.setBackgroundColor(UIColor::clear());
    containerView_->setFrame(card_.bounds());
    containerView_->layer().setMasksToBounds(true);
    card_.layer().setCornerCurve(CALayerCornerCurve::continuous);
    card_.layer().setShouldRasterize(true);
    card_.setClipsToBounds(false);
}

void CardAppearance::layOutCard() {
    // Has to come first: the shadow path below is made from the corners and radius that this sets
    // on the layer.
    applyViewSettings();
    containerView_->setFrame(card_.bounds());
    CALayer& layer = card_.layer();
    layer.setShadowPath(UIBezierPath{card_.bounds(), toRectCorner(layer.maskedCorners()), layer.cornerRadius()});
}

void CardAppearance::setShape(CGFloat radius, CACornerMask corners) {
    for (CALayer* layer : {&containerView_->layer(), &card_.layer()}) {
        layer->setCornerRadius(radius);
        layer->setMaskedCorners(corners);
    }
}

void CardAppearance::setOrRemove(bool clip, UIRectCorner corner) {
    setClipedCorners(clip ? clipedCorners() | corner : without(clipedCorners(), corner));
    // Without this mark, layoutIfNeeded() could find nothing to do.
    card_.setNeedsLayout();
    card_.layoutIfNeeded();
}

} // namespace vosket
