#pragma once

#include "platform/UI/UIViewController.hpp"

namespace platform {

/// One of several screens, above a bar with their titles.
class PLATFORM_EXPORT UITabBarController : public UIViewController {
public:
    /// The first becomes the selected one.
    void setViewControllers(UIViewControllers controllers);

    std::shared_ptr<UIViewController> selectedViewController() const;
    void setSelectedIndex(std::size_t index);
};

} // namespace platform
