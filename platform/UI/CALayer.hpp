#pragma once

#include "platform/UI/UIBezierPath.hpp"
#include "platform/UI/UIColor.hpp"

#include <optional>

namespace platform {

class UIView;

enum class CALayerCornerCurve { circular, continuous };

/// The shape, fill, border and shadow of one view, which owns it. Main thread only.
class PLATFORM_EXPORT CALayer {
public:
    explicit CALayer(UIView& view) : view_(view) {}
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    /// The same as the view's background colour.
    std::optional<UIColor> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<UIColor> color);

    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);
    /// What is on the screen at this moment.
    CGFloat presentationCornerRadius() const;

    /// The corners that the radius rounds.
    CACornerMask maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(CACornerMask corners);

    /// Clips the content and the subviews to the shape.
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);

    /// The border lies inside the bounds, above the subviews.
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width);
    UIColor borderColor() const { return borderColor_; }
    void setBorderColor(UIColor color);

    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity);
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize offset);
    CGFloat shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(CGFloat radius);
    UIColor shadowColor() const { return shadowColor_; }
    void setShadowColor(UIColor color);

    /// What casts the shadow; without one, the layer's own shape. It stretches with a size that is being animated.
    const std::optional<UIBezierPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<UIBezierPath> path);

    // Two hints that are kept and change nothing: corners are drawn circular, and the toolkit does its own caching.
    CALayerCornerCurve cornerCurve() const { return cornerCurve_; }
    void setCornerCurve(CALayerCornerCurve curve) { cornerCurve_ = curve; }
    bool shouldRasterize() const { return shouldRasterize_; }
    void setShouldRasterize(bool rasterize) { shouldRasterize_ = rasterize; }

private:
    template <class T>
    void change(T& property, const T& value);

    UIView& view_;
    std::optional<UIColor> backgroundColor_;
    CGFloat cornerRadius_ = 0;
    CACornerMask maskedCorners_ = CACornerMask::all;
    bool masksToBounds_ = false;
    CGFloat borderWidth_ = 0;
    UIColor borderColor_ = UIColor::black();
    float shadowOpacity_ = 0;
    CGSize shadowOffset_{0, -3};
    CGFloat shadowRadius_ = 3;
    UIColor shadowColor_ = UIColor::black();
    std::optional<UIBezierPath> shadowPath_;
    CALayerCornerCurve cornerCurve_ = CALayerCornerCurve::circular;
    bool shouldRasterize_ = false;
};

} // namespace platform
