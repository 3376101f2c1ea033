#pragma once

#include "platform/UI/UIViewController.hpp"

namespace platform {

/// One of several screens, above a bar with their titles.
class PLATFORM_EXPORT UITabBarController : public UIViewController {
public:
    /// The first becomes the selected one.
    void setViewControllers(const UIViewControllers& controllers);

    std::shared_ptr<UIViewController> selectedViewController() const;
    /// An index without a controller is ignored.
    void setSelectedIndex(std::size_t index);

    void loadView() override;

protected:
    void forwardAppearance(Appearance appearance, bool animated) override;

private:
    void showSelection();

    std::size_t selectedIndex_ = 0;
    std::shared_ptr<detail::Pager> pager_;
};

} // namespace platform
