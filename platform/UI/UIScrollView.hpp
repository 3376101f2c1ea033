#pragma once

#include "platform/UI/UIView.hpp"

namespace platform {

/// Shows a part of a larger content, which the user moves by dragging or with the wheel.
class PLATFORM_EXPORT UIScrollView : public UIView {
public:
    explicit UIScrollView(CGRect frame = {});

    CGSize contentSize() const;
    void setContentSize(CGSize size);
    CGPoint contentOffset() const;
    /// Kept within the content.
    void setContentOffset(CGPoint offset);

    void handleScroll(CGSize delta) override;
};

} // namespace platform
