#pragma once

#include "platform/UI/UILabel.hpp"
#include "platform/UI/detail/Page.hpp"

namespace platform::detail {

/// A screen of a navigation controller, below a bar of its own with the title and the back button.
class NavigationPage : public Page {
public:
    using Page::Page;

    void layoutSubviews() override;

protected:
    void init() override;
    CGRect contentFrame() const override;

private:
    CGFloat barBottom() const;
    void layoutTitle(const CGRect& area);

    std::shared_ptr<UIView> bar_ = make<UIView>();
    std::shared_ptr<UIView> hairline_ = make<UIView>();
    std::shared_ptr<UILabel> titleLabel_ = make<UILabel>();
    std::shared_ptr<UIView> backButton_;
    std::shared_ptr<UIView> titleView_;
};

} // namespace platform::detail
