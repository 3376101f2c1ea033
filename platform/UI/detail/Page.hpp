#pragma once

#include "platform/UI/UIViewController.hpp"

namespace platform::detail {

/// The opaque ground on which a container shows one child's view.
class Page : public UIView {
public:
    explicit Page(std::shared_ptr<UIViewController> controller) : controller_(std::move(controller)) {}

    const std::shared_ptr<UIViewController>& controller() const { return controller_; }

    /// How far the page is from its place, in widths. A page to the left lies behind another, and is shaded.
    CGFloat position() const { return position_; }
    void setPosition(CGFloat position);

    void layoutSubviews() override;

protected:
    void init() override;
    virtual CGRect contentFrame() const { return bounds(); }

private:
    std::shared_ptr<UIViewController> controller_;
    std::shared_ptr<UIView> shade_ = make<UIView>();
    CGFloat position_ = 0;
};

} // namespace platform::detail
