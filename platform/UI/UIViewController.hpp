#pragma once

#include "platform/UI/UIView.hpp"

namespace platform {

class UINavigationController;

namespace detail {
class Pager;
class ScreenStack;
} // namespace detail

using UIViewControllers = std::vector<std::shared_ptr<UIViewController>>;

/// `fullScreen` takes the presenting view off the screen; `overFullScreen` leaves it there.
enum class UIModalPresentationStyle { fullScreen = 0, overFullScreen = 5 };

/// Whether a presented screen slides up or fades in.
enum class UIModalTransitionStyle { coverVertical = 0, crossDissolve = 2 };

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

    /// A controller goes round these in order, with one life-cycle call for each, and never skips one.
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    UIViewController();
    ~UIViewController() override;

    /// Hookable, each with its virtual's signature: "viewDidAppear:", "viewDidDisappear:",
    /// "presentViewController:animated:completion:" and "dismissViewControllerAnimated:completion:".
    static Class& staticClass();

    /// Loads it when necessary.
    const std::shared_ptr<UIView>& view();
    const std::shared_ptr<UIView>& viewIfLoaded() const;
    /// For `loadView()`, or before the controller is shown.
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
    const UIViewControllers& children() const;
    /// The nearest ancestor that is one.
    std::shared_ptr<UINavigationController> navigationController() const;

    // What is presented changes at once, and the screen follows, one transition after the other. A completion runs
    // when the screen has caught up.

    /// While something is presented already, it logs and does nothing; the completion does not run.
    virtual void present(std::shared_ptr<UIViewController> controller, bool animated, Completion completion = {});
    /// Dismisses what this controller presents, or else the controller itself.
    virtual void dismiss(bool animated, Completion completion = {});
    /// What this controller, or one of its ancestors, presents.
    std::shared_ptr<UIViewController> presentedViewController() const;
    std::shared_ptr<UIViewController> presentingViewController() const;

    UIModalPresentationStyle modalPresentationStyle() const;
    void setModalPresentationStyle(UIModalPresentationStyle style);
    UIModalTransitionStyle modalTransitionStyle() const;
    void setModalTransitionStyle(UIModalTransitionStyle style);

    std::shared_ptr<UIResponder> nextResponder() const override;

protected:
    // For containers.

    /// False, with a log line, for a controller that is shown somewhere already, or that shows this one.
    bool canShow(const std::shared_ptr<UIViewController>& controller);
    /// Leaves out repeats, and the controllers that it cannot show.
    void setChildren(const UIViewControllers& controllers);
    /// Runs after each life-cycle call, so that a container's children follow it.
    virtual void forwardAppearance(Appearance /*appearance*/, bool /*animated*/) {}

private:
    friend class UIWindow;
    friend class detail::Pager;
    friend class detail::ScreenStack;

    void moveTo(Appearance target, bool animated);
    void announceAppearance(bool animated);
    void setNeedsTitleUpdate();
    void performPresent(std::shared_ptr<UIViewController> controller, bool animated, Completion completion);
    void performDismiss(bool animated, Completion completion);
    void updateScreen(bool animated, Completion completion);
    /// The outermost container, which presents for all inside it.
    std::shared_ptr<UIViewController> outermost();
    /// The controller at the bottom of all containers and presentations.
    std::shared_ptr<UIViewController> bottommost();

    std::shared_ptr<UIView> view_;
    std::optional<std::string> title_;
    UINavigationItem navigationItem_;
    std::weak_ptr<UIViewController> parent_;
    UIViewControllers children_;
    std::weak_ptr<UIViewController> presenting_;
    std::shared_ptr<UIViewController> presented_;
    /// Of a root controller only.
    std::weak_ptr<UIWindow> window_;
    UIModalPresentationStyle presentationStyle_ = UIModalPresentationStyle::fullScreen;
    UIModalTransitionStyle transitionStyle_ = UIModalTransitionStyle::coverVertical;
    Appearance appearance_ = Appearance::disappeared;
    Appearance targetAppearance_ = Appearance::disappeared;
};

} // namespace platform
