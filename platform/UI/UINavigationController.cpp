/*
 * Keeps a stack of screens as the controller's children and has a pager show the top one. Each
 * public change is sent by selector, so that hooks can see it, and arrives at the matching private
 * method registered in staticClass. Those methods work out the new stack and meet in replaceStack,
 * which alone changes the children after init and tells the pager which way to slide. Before the
 * view is loaded there is no pager, and changes only affect the stack.
 */
#include "platform/UI/UINavigationController.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/UI/UIScreen.hpp"
#include "platform/UI/detail/Hookable.hpp"
#include "platform/UI/detail/NavigationPage.hpp"
#include "platform/UI/detail/Pager.hpp"

#include <algorithm>

namespace platform {
namespace {

using Controller = std::shared_ptr<UIViewController>;
using Popped = std::optional<UIViewControllers>;
using Slide = detail::Pager::Slide;

// Each selector is used twice, to register a method and to call it. The two must agree, as must
// the signatures given at both places.
constexpr const char* pushSelector = "pushViewController:animated:";
constexpr const char* popSelector = "popViewControllerAnimated:";
constexpr const char* popToSelector = "popToViewController:animated:";
constexpr const char* popToRootSelector = "popToRootViewControllerAnimated:";
constexpr const char* setStackSelector = "setViewControllers:animated:";

} // namespace

UINavigationController::UINavigationController(Controller root) : initialRoot_(std::move(root)) {}

Class& UINavigationController::staticClass() {
    static Class& cls = ClassBuilder<UINavigationController, UIViewController>()
                            .method(pushSelector, &UINavigationController::performPush)
                            .method(popSelector, &UINavigationController::performPop)
                            .method(popToSelector, &UINavigationController::performPopTo)
                            .method(popToRootSelector, &UINavigationController::performPopToRoot)
                            .method(setStackSelector, &UINavigationController::replaceStack)
                            .build();
    return cls;
}

void UINavigationController::init() {
    UIViewController::init();
    if (initialRoot_) {
        // The exchange leaves the child list as the only owner here, so a root that is popped
        // later is not kept alive by this field.
        setChildren({std::exchange(initialRoot_, nullptr)});
    }
}

void UINavigationController::loadView() {
    pager_ = make<detail::Pager>(UIScreen::main().bounds(),
                                 [](Controller screen) { return make<detail::NavigationPage>(std::move(screen)); });
    setView(pager_);
    // The stack may have changed since init, so the current top is shown, without a slide. It is
    // null for an empty stack.
    pager_->show(topViewController(), Slide::none);
}

void UINavigationController::forwardAppearance(Appearance appearance, bool animated) {
    if (pager_) {
        pager_->setContainerAppearance(appearance, animated);
    }
}

const UIViewControllers& UINavigationController::viewControllers() const {
    return children();
}

Controller UINavigationController::topViewController() const {
    return children().empty() ? nullptr : children().back();
}

Controller UINavigationController::visibleViewController() const {
    const auto presented = presentedViewController();
    return presented ? presented : topViewController();
}

void UINavigationController::pushViewController(std::shared_ptr<UIViewController> controller, bool animated) {
    detail::callHookable<void(Controller, bool)>(*this, pushSelector, controller, animated);
}

void UINavigationController::setViewControllers(const UIViewControllers& controllers, bool animated) {
    detail::callHookable<void(UIViewControllers, bool)>(*this, setStackSelector, controllers, animated);
}

Controller UINavigationController::popViewController(bool animated) {
    return detail::callHookable<Controller(bool)>(*this, popSelector, animated);
}

Popped UINavigationController::popToViewController(std::shared_ptr<UIViewController> controller, bool animated) {
    return detail::callHookable<Popped(Controller, bool)>(*this, popToSelector, controller, animated);
}

Popped UINavigationController::popToRootViewController(bool animated) {
    return detail::callHookable<Popped(bool)>(*this, popToRootSelector, animated);
}

// A controller that canShow turns down leaves the stack as it is. The new stack goes straight to
// replaceStack, so a hook on "setViewControllers:animated:" does not see a push.
void UINavigationController::performPush(Controller controller, bool animated) {
    if (canShow(controller)) {
        UIViewControllers stack = children();
        stack.push_back(std::move(controller));
        replaceStack(stack, animated);
    }
}

Controller UINavigationController::performPop(bool animated) {
    // With more than one screen, size - 2 is a valid index and exactly one controller is popped,
    // so the result can be dereferenced. The root is not popped.
    return children().size() > 1 ? popToIndex(children().size() - 2, animated)->front() : nullptr;
}

Popped UINavigationController::performPopTo(const Controller& controller, bool animated) {
    // A controller that is not in the stack gives an index equal to the size, which popToIndex
    // answers with nothing.
    return popToIndex(std::ranges::find(children(), controller) - children().begin(), animated);
}

Popped UINavigationController::performPopToRoot(bool animated) {
    return popToIndex(0, animated);
}

// The index is that of the screen that ends up on top. In a stack of four, index 1 keeps the first
// two and answers the last two, in stack order.
Popped UINavigationController::popToIndex(std::size_t index, bool animated) {
    const UIViewControllers& stack = children();
    // Adding to the index instead of subtracting from the size keeps the unsigned arithmetic from
    // wrapping round on an empty stack. An index that is already the top also gives nothing.
    if (index + 1 >= stack.size()) {
        return std::nullopt;
    }
    const auto firstPopped = stack.begin() + static_cast<std::ptrdiff_t>(index + 1);
    // The popped controllers are copied first, because replaceStack changes the list that the
    // reference and the iterators point into.
    UIViewControllers popped(firstPopped, stack.end());
    replaceStack({stack.begin(), firstPopped}, animated);
    return popped;
}

void UINavigationController::replaceStack(const UIViewControllers& controllers, bool animated) {
    // A copy, since children() gives a reference to the list that the next line replaces.
    const UIViewControllers previous = children();
    setChildren(controllers);
    if (pager_) {
        // A new top that was already in the old stack counts as going back. From A, B, C, the
        // stack A, B slides backward and the stack A, D slides forward.
        const bool goesBack = std::ranges::find(previous, topViewController()) != previous.end();
        pager_->show(topViewController(), !animated ? Slide::none : goesBack ? Slide::backward : Slide::forward);
    }
}

} // namespace platform
