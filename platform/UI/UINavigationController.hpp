#pragma once

#include "platform/UI/UIViewController.hpp"

namespace platform {

/// A stack of screens. The top one's view fills the area below a bar with its title and a back button.
class PLATFORM_EXPORT UINavigationController : public UIViewController {
public:
    explicit UINavigationController(std::shared_ptr<UIViewController> root = nullptr);

    /// Hookable, each with its virtual's signature: "pushViewController:animated:", "popViewControllerAnimated:",
    /// "popToViewController:animated:", "popToRootViewControllerAnimated:" and "setViewControllers:animated:".
    static Class& staticClass();

    const UIViewControllers& viewControllers() const;
    std::shared_ptr<UIViewController> topViewController() const;
    /// What is presented, or else the top of the stack.
    std::shared_ptr<UIViewController> visibleViewController() const;

    virtual void pushViewController(std::shared_ptr<UIViewController> controller, bool animated);
    virtual void setViewControllers(UIViewControllers controllers, bool animated);

    // Each answers what it popped, or nothing when it could not.
    virtual std::shared_ptr<UIViewController> popViewController(bool animated);
    virtual std::optional<UIViewControllers> popToViewController(std::shared_ptr<UIViewController> controller,
                                                                 bool animated);
    virtual std::optional<UIViewControllers> popToRootViewController(bool animated);
};

} // namespace platform
