#pragma once

#include "platform/UI/UIView.hpp"

namespace platform {

/// A widget of the backend's toolkit. The backend that made it is the one that draws it.
class PLATFORM_EXPORT NativeContent {
public:
    virtual ~NativeContent() = default;
};

/// A view that shows a widget of the toolkit, such as a web engine's. The widget gets the input that the hit test
/// gives to this view. While the view's size is animated, the widget has the final size and is clipped.
class PLATFORM_EXPORT NativeView : public UIView {
public:
    explicit NativeView(CGRect frame = {}) : UIView(frame) {}

    const std::shared_ptr<NativeContent>& content() const { return content_; }
    void setContent(std::shared_ptr<NativeContent> content);

    void draw(Canvas& canvas, const CGRect& bounds) const override;

private:
    std::shared_ptr<NativeContent> content_;
};

} // namespace platform
