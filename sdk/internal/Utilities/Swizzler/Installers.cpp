#include "sdk/internal/Utilities/Swizzler/Installers.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "sdk/internal/Utilities/Swizzler/Interposer.hpp"

namespace vosket {
namespace {

using Completion = UIViewController::Completion;

template <class Receiver>
VSwizzler::Interposer& interposer() {
    static Immortal<VSwizzler::Interposer> interposer(Receiver::staticClass());
    return *interposer;
}

/// `body` takes a function that calls the previous implementation, the receiver, and the method's arguments.
/// Each installer's body has a type of its own, and so its own `shouldSwizzle`.
template <class Receiver, class Signature, class Body>
void install(const Selector& selector, const Body& body) {
    static bool shouldSwizzle = true;
    if (!std::exchange(shouldSwizzle, false)) {
        return;
    }
    try {
        interposer<Receiver>().hook(selector, [body](const Selector&, const Implementation& previous) {
            return Implementation::of<Receiver, Signature>([body, previous](Receiver& self, const auto&... arguments) {
                const auto original = [&](const auto&... passed) { return previous.call<Signature>(self, passed...); };
                return body(original, self, arguments...);
            });
        });
    } catch (const VSwizzler::Errors& error) {
        debugPrint("Failed to fix input system: " + error.description() + '.');
    }
}

Completion precededBy(Completion completion, std::function<void()> handler) {
    return [completion = std::move(completion), handler = std::move(handler)] {
        handler();
        if (completion) {
            completion();
        }
    };
}

} // namespace

void VSwizzler::ViewController::viewDidAppear::replaceMethod(std::function<void(UIViewController&, bool)> handler) {
    install<UIViewController, void(bool)>("viewDidAppear:", [handler](auto original, auto& self, bool animated) {
        handler(self, animated);
        original(animated);
    });
}

void VSwizzler::ViewController::viewDidDisappear::replaceMethod(std::function<void(bool)> handler) {
    install<UIViewController, void(bool)>("viewDidDisappear:", [handler](auto original, auto&, bool animated) {
        original(animated);
        handler(animated);
    });
}

void VSwizzler::ViewController::presentAnimatedCompletion::replaceMethod(std::function<void(bool)> prefix,
                                                                         std::function<void(bool)> suffix) {
    install<UIViewController, void(std::shared_ptr<UIViewController>, bool, Completion)>(
        "presentViewController:animated:completion:",
        [prefix, suffix](auto original, auto&, const auto& presented, bool animated, const Completion& completion) {
            prefix(animated);
            original(presented, animated, precededBy(completion, [suffix, animated] { suffix(animated); }));
        });
}

void VSwizzler::ViewController::dismissAnimated::replaceMethod(std::function<void()> handler) {
    install<UIViewController, void(bool, Completion)>(
        "dismissViewControllerAnimated:completion:",
        [handler](auto original, auto&, bool animated, const Completion& completion) {
            original(animated, precededBy(completion, handler));
        });
}

void VSwizzler::NavigationController::pushViewControllerAnimated::replaceMethod(
    std::function<void(UINavigationController&, bool)> prefix, std::function<void(bool)> suffix) {
    install<UINavigationController, void(Controller, bool)>(
        "pushViewController:animated:",
        [prefix, suffix](auto original, auto& self, const Controller& pushed, bool animated) {
            prefix(self, animated);
            original(pushed, animated);
            suffix(animated);
        });
}

void VSwizzler::NavigationController::popViewControllerAnimated::replaceMethod(
    std::function<void(bool)> prefix, std::function<void(bool, const Controller&)> suffix) {
    install<UINavigationController, Controller(bool)>("popViewControllerAnimated:",
                                                      [prefix, suffix](auto original, auto&, bool animated) {
                                                          prefix(animated);
                                                          Controller popped = original(animated);
                                                          suffix(animated, popped);
                                                          return popped;
                                                      });
}

void VSwizzler::NavigationController::popToViewControllerAnimated::replaceMethod(
    std::function<void(bool)> prefix, std::function<void(const Controller&, bool, const Popped&)> suffix) {
    install<UINavigationController, Popped(Controller, bool)>(
        "popToViewController:animated:",
        [prefix, suffix](auto original, auto&, const Controller& target, bool animated) {
            prefix(animated);
            Popped popped = original(target, animated);
            suffix(target, animated, popped);
            return popped;
        });
}

void VSwizzler::NavigationController::popToRootViewControllerAnimated::replaceMethod(
    std::function<void(bool)> prefix, std::function<void(bool, const Popped&)> suffix) {
    install<UINavigationController, Popped(bool)>("popToRootViewControllerAnimated:",
                                                  [prefix, suffix](auto original, auto&, bool animated) {
                                                      prefix(animated);
                                                      Popped popped = original(animated);
                                                      suffix(animated, popped);
                                                      return popped;
                                                  });
}

void VSwizzler::NavigationController::setViewControllersAnimated::replaceMethod(
    std::function<void(UINavigationController&, const UIViewControllers&, bool)> prefix,
    std::function<void(const UIViewControllers&, bool)> suffix) {
    install<UINavigationController, void(UIViewControllers, bool)>(
        "setViewControllers:animated:",
        [prefix, suffix](auto original, auto& self, const UIViewControllers& controllers, bool animated) {
            prefix(self, controllers, animated);
            original(controllers, animated);
            suffix(controllers, animated);
        });
}

void VSwizzler::Responder::init::replaceMethod(std::function<void(UIResponder&)> handler) {
    install<UIResponder, std::shared_ptr<UIResponder>()>("init", [handler](auto original, auto&) {
        auto object = original();
        handler(*object);
        return object;
    });
}

} // namespace vosket
