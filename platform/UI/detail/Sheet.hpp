#pragma once

#include "platform/UI/UIViewController.hpp"

namespace platform::detail {

/// Carries a presented controller's view over the whole window, and keeps touches from what lies below.
class Sheet : public UIView {
public:
    Sheet(CGRect frame, std::shared_ptr<UIViewController> controller);

    const std::shared_ptr<UIViewController>& controller() const { return controller_; }
    bool isFullScreen() const { return isFullScreen_; }

    /// Puts the view in place, as at first, or out of sight.
    void setIn(bool isIn);

    void layoutSubviews() override;

protected:
    void init() override;

private:
    std::shared_ptr<UIViewController> controller_;
    std::shared_ptr<UIView> shade_ = make<UIView>();
    std::shared_ptr<UIView> panel_ = make<UIView>();
    bool isFullScreen_;
    bool slides_;
    bool isIn_ = true;
};

} // namespace platform::detail
