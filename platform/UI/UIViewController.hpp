#pragma once

#include "platform/UI/UIView.hpp"

namespace platform {

class UINavigationController;

/// `fullScreen` takes the presenting view off the screen; `overFullScreen` leaves it there.
enum class UIModalPresentationStyle { fullScreen = 0, overFullScreen = 5 };

/// What a navigation bar shows for a screen.
struct UINavigationItem {
    std::optional<std::string> title;
    std::shared_ptr<UIView> titleView;
};

/// What a resize of the screen changes.
struct UITraitCollection {
    CGSize screenSize;
};

class PLATFORM_EXPORT UIViewControllerTransitionCoordinator {
public:
    virtual ~UIViewControllerTransitionCoordinator() = default;

    /// Runs the changes in the transition's animation, when the screen and the windows have their new size.
    virtual void animateAlongsideTransition(std::function<void()> changes) = 0;
};

/// One screen, or one part of it. An override of a life-cycle method calls its base.
class PLATFORM_EXPORT UIViewController : public UIResponder {
public:
    using Completion = std::function<void()>;

    UIViewController();
    ~UIViewController() override;

    /// Hookable, each with its virtual's signature: "viewDidAppear:", "viewDidDisappear:",
    /// "presentViewController:animated:completion:" and "dismissViewControllerAnimated:completion:".
    static Class& staticClass();

    /// Loads it when necessary.
    const std::shared_ptr<UIView>& view();
    const std::shared_ptr<UIView>& viewIfLoaded() const;
    void setView(std::shared_ptr<UIView> view);
    void loadViewIfNeeded();

    /// By default an empty view as large as the screen.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool animated);
    virtual void viewDidLayoutSubviews() {}

    /// The screen is about to be resized. The base passes it on to the children and to what is presented.
    virtual void willTransition(const UITraitCollection& newCollection,
                                UIViewControllerTransitionCoordinator& coordinator);

    const std::optional<std::string>& title() const;
    void setTitle(std::optional<std::string> title);
    UINavigationItem& navigationItem();
    const UINavigationItem& navigationItem() const;

    std::shared_ptr<UIViewController> parent() const;
    const std::vector<std::shared_ptr<UIViewController>>& children() const;
    /// The nearest ancestor that is one.
    std::shared_ptr<UINavigationController> navigationController() const;

    /// While something is presented already, it logs and does nothing; the completion does not run.
    virtual void present(std::shared_ptr<UIViewController> controller, bool animated, Completion completion = {});
    /// Dismisses what this controller presents, or else the controller itself.
    virtual void dismiss(bool animated, Completion completion = {});
    /// What this controller, or one of its ancestors, presents.
    std::shared_ptr<UIViewController> presentedViewController() const;
    std::shared_ptr<UIViewController> presentingViewController() const;

    UIModalPresentationStyle modalPresentationStyle() const;
    void setModalPresentationStyle(UIModalPresentationStyle style);

    std::shared_ptr<UIResponder> nextResponder() const override;
};

using UIViewControllers = std::vector<std::shared_ptr<UIViewController>>;

} // namespace platform
