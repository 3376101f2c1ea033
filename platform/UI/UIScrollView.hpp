#pragma once

#include "platform/UI/UIView.hpp"

namespace platform {

class UIPanGestureRecognizer;

/// Shows a part of a larger content, which the user moves by dragging or with the wheel.
class PLATFORM_EXPORT UIScrollView : public UIView {
public:
    explicit UIScrollView(CGRect frame = {});

    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size);
    CGPoint contentOffset() const;
    /// Kept within the content.
    void setContentOffset(CGPoint offset);

    void handleScroll(CGSize delta) override;
    void layoutSubviews() override;

protected:
    void init() override;
    virtual void didScroll() {}

private:
    class DragRecognizer;

    CGPoint clamped(CGPoint offset) const;
    void drag(const UIPanGestureRecognizer& pan);

    CGSize contentSize_;
    CGPoint lastTranslation_;
};

} // namespace platform
