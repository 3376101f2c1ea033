#pragma once

#include "platform/UI/Canvas.hpp"

namespace platform {

/// Takes any numbers, and passes on only what a backend's canvas is promised. What would not show is left out.
class SafeCanvas final : public Canvas {
public:
    explicit SafeCanvas(Canvas& target) : target_(target) {}

    void pushTranslation(CGPoint offset) override;
    void pushOpacity(CGFloat opacity) override;
    void pushClip(const UIBezierPath& shape) override;
    void pop() override { target_.pop(); }

    void fill(const UIBezierPath& shape, UIColor color) override;
    void drawBorder(const UIBezierPath& shape, CGFloat width, UIColor color) override;
    void drawShadow(const UIBezierPath& shape, CGSize offset, CGFloat radius, UIColor color) override;
    void drawText(const Text& text, const CGRect& rect) override;
    void drawImage(const UIImage& image, const CGRect& rect, std::optional<UIColor> tint) override;
    void drawNative(NativeContent& content) override { target_.drawNative(content); }

private:
    Canvas& target_;
};

} // namespace platform
