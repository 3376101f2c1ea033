#pragma once

#include "platform/UI/UIView.hpp"
#include "sdk/public/Export.hpp"

namespace vosket {

/// The settings of a card and the rules by which they are drawn. `Card` joins them to a view. Main thread only.
///
/// The card's own layer carries the fill, the border and the shadow, and does not clip. The subviews lie in an inner
/// container, which clips them to the shape. A setting shows at the next layout or `applyViewSettings()`; it is read
/// through its getter, which a subclass may override.
class VOSKET_EXPORT CardAppearance {
public:
    CardAppearance(const CardAppearance&) = delete;
    CardAppearance& operator=(const CardAppearance&) = delete;
    virtual ~CardAppearance() = default;

    /// While false, the fill is the background colour that the view had when it was made or loaded.
    virtual bool contentColorEnabled() const { return contentColorEnabled_; }
    virtual void setContentColorEnabled(bool enabled) { contentColorEnabled_ = enabled; }
    virtual platform::UIColor contentColor() const { return contentColor_; }
    virtual void setContentColor(platform::UIColor color) { contentColor_ = color; }

    virtual bool isBorderEnabled() const { return isBorderEnabled_; }
    virtual void setIsBorderEnabled(bool enabled) { isBorderEnabled_ = enabled; }
    virtual platform::CGFloat borderWidth() const { return borderWidth_; }
    virtual void setBorderWidth(platform::CGFloat width) { borderWidth_ = width; }
    virtual platform::UIColor borderColor() const { return borderColor_; }
    virtual void setBorderColor(platform::UIColor color) { borderColor_ = color; }

    virtual bool isShadowEnabled() const { return isShadowEnabled_; }
    virtual void setIsShadowEnabled(bool enabled) { isShadowEnabled_ = enabled; }
    virtual platform::CGFloat shadowRadius() const { return shadowRadius_; }
    virtual void setShadowRadius(platform::CGFloat radius) { shadowRadius_ = radius; }
    virtual float shadowOpacity() const { return shadowOpacity_; }
    virtual void setShadowOpacity(float opacity) { shadowOpacity_ = opacity; }
    virtual platform::CGSize shadowOffset() const { return shadowOffset_; }
    virtual void setShadowOffset(platform::CGSize offset) { shadowOffset_ = offset; }
    virtual platform::UIColor shadowColor() const { return shadowColor_; }
    virtual void setShadowColor(platform::UIColor color) { shadowColor_ = color; }

    virtual bool isShapeEnabled() const { return isShapeEnabled_; }
    virtual void setIsShapeEnabled(bool enabled) { isShapeEnabled_ = enabled; }
    virtual platform::CGFloat shapeRadius() const { return shapeRadius_; }
    virtual void setShapeRadius(platform::CGFloat radius) { shapeRadius_ = radius; }
    virtual platform::UIRectCorner clipedCorners() const { return clipedCorners_; }
    virtual void setClipedCorners(platform::UIRectCorner corners) { clipedCorners_ = corners; }

    /// Another name for `clipedCorners`: the corners that get the radius.
    virtual platform::UIRectCorner shapeCorners() const { return clipedCorners(); }
    virtual void setShapeCorners(platform::UIRectCorner corners) { setClipedCorners(corners); }

    // One corner each. Unlike the other setters, these lay the card out at once.
    bool shouldClipTopLeft() const { return contains(clipedCorners(), platform::UIRectCorner::topLeft); }
    void setShouldClipTopLeft(bool clip) { setOrRemove(clip, platform::UIRectCorner::topLeft); }
    bool shouldClipTopRight() const { return contains(clipedCorners(), platform::UIRectCorner::topRight); }
    void setShouldClipTopRight(bool clip) { setOrRemove(clip, platform::UIRectCorner::topRight); }
    bool shouldClipBottomLeft() const { return contains(clipedCorners(), platform::UIRectCorner::bottomLeft); }
    void setShouldClipBottomLeft(bool clip) { setOrRemove(clip, platform::UIRectCorner::bottomLeft); }
    bool shouldClipBottomRight() const { return contains(clipedCorners(), platform::UIRectCorner::bottomRight); }
    void setShouldClipBottomRight(bool clip) { setOrRemove(clip, platform::UIRectCorner::bottomRight); }

    /// Whether the view lies directly in the inner container.
    virtual bool hasSubview(const platform::UIView& view) const;

    /// Draws what is enabled. What was drawn earlier and is disabled now stays until `clearViewSettings()`.
    virtual void applyViewSettings();

    /// Puts the layers back to their defaults, and leaves the settings as they are.
    virtual void clearViewSettings();

private:
    template <std::derived_from<platform::UIView> Base>
    friend class Card;

    explicit CardAppearance(platform::UIView& card);

    void commonInit();
    void prepareView();
    void layOutCard();
    void setShape(platform::CGFloat radius, platform::CACornerMask corners);
    void setOrRemove(bool clip, platform::UIRectCorner corner);

    bool contentColorEnabled_ = false;
    platform::UIColor contentColor_ = platform::UIColor::clear();
    bool isBorderEnabled_ = false;
    platform::CGFloat borderWidth_ = 0;
    platform::UIColor borderColor_ = platform::UIColor::clear();
    bool isShadowEnabled_ = false;
    platform::CGFloat shadowRadius_ = 0;
    float shadowOpacity_ = 0;
    platform::CGSize shadowOffset_;
    platform::UIColor shadowColor_ = platform::UIColor::clear();
    bool isShapeEnabled_ = false;
    platform::CGFloat shapeRadius_ = 0;
    platform::UIRectCorner clipedCorners_{};
    std::optional<platform::UIColor> backupColor_;
    std::shared_ptr<platform::UIView> containerView_;
    platform::UIView& card_;
};

} // namespace vosket
