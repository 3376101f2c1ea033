#pragma once

#include "platform/UI/Text.hpp"
#include "platform/UI/UIBezierPath.hpp"
#include "platform/UI/UIImage.hpp"

namespace platform {

class NativeContent;

/// What a backend draws with. Its callers pass only finite numbers, no negative size, and radii that fit.
class PLATFORM_EXPORT Canvas {
public:
    virtual ~Canvas() = default;

    // Each push holds until its `pop`.
    virtual void pushTranslation(CGPoint offset) = 0;
    virtual void pushOpacity(CGFloat opacity) = 0;
    virtual void pushClip(const UIBezierPath& shape) = 0;
    virtual void pop() = 0;

    virtual void fill(const UIBezierPath& shape, UIColor color) = 0;
    virtual void drawBorder(const UIBezierPath& shape, CGFloat width, UIColor color) = 0;
    virtual void drawShadow(const UIBezierPath& shape, CGSize offset, CGFloat radius, UIColor color) = 0;

    /// From the top of the rectangle, within its width.
    virtual void drawText(const Text& text, const CGRect& rect) = 0;

    /// With a tint, only the image's shape is drawn.
    virtual void drawImage(const UIImage& image, const CGRect& rect, std::optional<UIColor> tint) = 0;

    /// With its top left corner at the origin.
    virtual void drawNative(NativeContent& content) = 0;
};

} // namespace platform
