#include "platform/UI/UIViewController.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/UINavigationController.hpp"
#include "platform/UI/UIScreen.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/UI/detail/Hookable.hpp"
#include "platform/UI/detail/ScreenStack.hpp"

#include <algorithm>

namespace platform {
namespace {

using Appearance = UIViewController::Appearance;

constexpr const char* didAppearSelector = "viewDidAppear:";
constexpr const char* didDisappearSelector = "viewDidDisappear:";
constexpr const char* presentSelector = "presentViewController:animated:completion:";
constexpr const char* dismissSelector = "dismissViewControllerAnimated:completion:";

Appearance after(Appearance appearance) {
    return static_cast<Appearance>((rawValue(appearance) + 1) % 4);
}

} // namespace

UIViewController::UIViewController() = default;

UIViewController::~UIViewController() = default;

Class& UIViewController::staticClass() {
    static Class& cls = ClassBuilder<UIViewController, UIResponder>()
                            .method(didAppearSelector, [](UIViewController&, bool /*animated*/) {})
                            .method(didDisappearSelector, [](UIViewController&, bool /*animated*/) {})
                            .method(presentSelector, &UIViewController::performPresent)
                            .method(dismissSelector, &UIViewController::performDismiss)
                            .build();
    return cls;
}

// The view

const std::shared_ptr<UIView>& UIViewController::view() {
    loadViewIfNeeded();
    return view_;
}

const std::shared_ptr<UIView>& UIViewController::viewIfLoaded() const {
    return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    if (view_) {
        view_->controller_.reset();
    }
    view_ = std::move(view);
    if (view_) {
        view_->controller_ = weak(this);
    }
}

void UIViewController::loadViewIfNeeded() {
    if (view_) {
        return;
    }
    loadView();
    if (!view_) {
        UIViewController::loadView();
    }
    viewDidLoad();
}

void UIViewController::loadView() {
    setView(make<UIView>(UIScreen::main().bounds()));
}

std::shared_ptr<UIResponder> UIViewController::nextResponder() const {
    return view_ ? view_->superview() : nullptr;
}

// Appearance

void UIViewController::viewDidAppear(bool animated) {
    detail::callHookable<void(bool)>(*this, didAppearSelector, animated);
}

void UIViewController::viewDidDisappear(bool animated) {
    detail::callHookable<void(bool)>(*this, didDisappearSelector, animated);
}

void UIViewController::moveTo(Appearance target, bool animated) {
    // One that has arrived already does not go round once more. A life-cycle method may change the target on the way.
    const bool hasArrived =
        (target == Appearance::appearing || target == Appearance::disappearing) && appearance_ == after(target);
    targetAppearance_ = hasArrived ? appearance_ : target;
    const auto keepAlive = strong(this);
    while (appearance_ != targetAppearance_) {
        appearance_ = after(appearance_);
        announceAppearance(animated);
        forwardAppearance(appearance_, animated);
    }
}

void UIViewController::announceAppearance(bool animated) {
    switch (appearance_) {
    case Appearance::appearing:
        viewWillAppear(animated);
        break;
    case Appearance::appeared:
        viewDidAppear(animated);
        break;
    case Appearance::disappearing:
        viewWillDisappear(animated);
        break;
    case Appearance::disappeared:
        viewDidDisappear(animated);
        break;
    }
}

void UIViewController::willTransition(const UITraitCollection& newCollection,
                                      UIViewControllerTransitionCoordinator& coordinator) {
    UIViewControllers dependents = children_;
    dependents.push_back(presented_);
    for (const auto& controller : dependents) {
        if (controller && controller->view_) {
            controller->willTransition(newCollection, coordinator);
        }
    }
}

// Titles

const std::optional<std::string>& UIViewController::title() const {
    return title_;
}

void UIViewController::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    setNeedsTitleUpdate();
}

UINavigationItem& UIViewController::navigationItem() {
    setNeedsTitleUpdate();
    return navigationItem_;
}

const UINavigationItem& UIViewController::navigationItem() const {
    return navigationItem_;
}

/// The bars read titles when the views around this controller's are laid out.
void UIViewController::setNeedsTitleUpdate() {
    if (const auto page = view_ && parent() ? view_->superview() : nullptr) {
        page->setNeedsLayout();
    }
    for (auto container = parent(); container; container = container->parent()) {
        if (container->view_) {
            container->view_->setNeedsLayout();
        }
    }
}

// Containment

std::shared_ptr<UIViewController> UIViewController::parent() const {
    return parent_.lock();
}

const UIViewControllers& UIViewController::children() const {
    return children_;
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto container = parent(); container; container = container->parent()) {
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(container)) {
            return navigation;
        }
    }
    return nullptr;
}

bool UIViewController::canShow(const std::shared_ptr<UIViewController>& controller) {
    const bool isFree = controller && controller->parent_.expired() && controller->presenting_.expired() &&
                        controller->window_.expired() && controller != bottommost();
    if (!isFree) {
        NSLog(description() + " cannot show a controller that is missing or in use already");
    }
    return isFree;
}

void UIViewController::setChildren(const UIViewControllers& controllers) {
    for (const auto& child : children_) {
        child->parent_.reset();
    }
    UIViewControllers adopted;
    for (const auto& controller : controllers) {
        if (canShow(controller)) {
            controller->parent_ = weak(this);
            adopted.push_back(controller);
        }
    }
    children_ = std::move(adopted);
}

std::shared_ptr<UIViewController> UIViewController::outermost() {
    const auto container = parent();
    return container ? container->outermost() : strong(this);
}

std::shared_ptr<UIViewController> UIViewController::bottommost() {
    const auto presenter = presentingViewController();
    return presenter ? presenter->bottommost() : outermost();
}

// Presentation

void UIViewController::present(std::shared_ptr<UIViewController> controller, bool animated,
                               std::function<void()> completion) {
    detail::callHookable<void(std::shared_ptr<UIViewController>, bool, Completion)>(*this, presentSelector, controller,
                                                                                    animated, completion);
}

void UIViewController::dismiss(bool animated, std::function<void()> completion) {
    detail::callHookable<void(bool, Completion)>(*this, dismissSelector, animated, completion);
}

void UIViewController::performPresent(std::shared_ptr<UIViewController> controller, bool animated,
                                      Completion completion) {
    if (const auto presented = presentedViewController()) {
        NSLog(description() + " cannot present while it presents " + presented->description());
        return;
    }
    if (!canShow(controller)) {
        return;
    }
    const auto presenter = outermost();
    controller->presenting_ = presenter;
    presenter->presented_ = std::move(controller);
    updateScreen(animated, std::move(completion));
}

void UIViewController::performDismiss(bool animated, Completion completion) {
    const auto keepAlive = strong(this);
    const auto presented = presentedViewController();
    const auto presenter = presented ? presented->presenting_.lock() : presentingViewController();
    for (auto controller = presenter; controller && controller->presented_;) {
        controller = std::exchange(controller->presented_, nullptr);
        controller->presenting_.reset();
    }
    (presenter ? presenter : keepAlive)->updateScreen(animated, std::move(completion));
}

void UIViewController::updateScreen(bool animated, Completion completion) {
    if (const auto window = bottommost()->window_.lock()) {
        window->screens_->update(animated, std::move(completion));
    } else if (completion) {
        completion();
    }
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    const auto container = parent();
    return presented_ || !container ? presented_ : container->presentedViewController();
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const {
    const auto container = parent();
    return container ? container->presentingViewController() : presenting_.lock();
}

UIModalPresentationStyle UIViewController::modalPresentationStyle() const {
    return presentationStyle_;
}

void UIViewController::setModalPresentationStyle(UIModalPresentationStyle style) {
    presentationStyle_ = style;
}

UIModalTransitionStyle UIViewController::modalTransitionStyle() const {
    return transitionStyle_;
}

void UIViewController::setModalTransitionStyle(UIModalTransitionStyle style) {
    transitionStyle_ = style;
}

} // namespace platform
