#pragma once

#include "platform/UI/UIViewController.hpp"

namespace platform {

/// A stack of screens. The top one's view fills the area below a bar with its title and a back button.
/// The stack changes at once, and the screen follows when a running transition has ended.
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
    virtual void setViewControllers(const UIViewControllers& controllers, bool animated);

    // Each answers what it popped, or nothing when it could not.
    virtual std::shared_ptr<UIViewController> popViewController(bool animated);
    virtual std::optional<UIViewControllers> popToViewController(std::shared_ptr<UIViewController> controller,
                                                                 bool animated);
    virtual std::optional<UIViewControllers> popToRootViewController(bool animated);

    void loadView() override;

protected:
    void init() override;
    void forwardAppearance(Appearance appearance, bool animated) override;

private:
    void performPush(std::shared_ptr<UIViewController> controller, bool animated);
    void replaceStack(const UIViewControllers& controllers, bool animated);
    /// Nothing when the stack has no controller at that index.
    std::optional<UIViewControllers> popToIndex(std::size_t index, bool animated);
    std::shared_ptr<UIViewController> performPop(bool animated);
    std::optional<UIViewControllers> performPopTo(const std::shared_ptr<UIViewController>& controller, bool animated);
    std::optional<UIViewControllers> performPopToRoot(bool animated);

    /// Only between the constructor and `init()`.
    std::shared_ptr<UIViewController> initialRoot_;
    std::shared_ptr<detail::Pager> pager_;
};

} // namespace platform
