#pragma once

#include "platform/UI/UINavigationController.hpp"
#include "sdk/internal/Utilities/Swizzler/VSwizzler.hpp"

namespace vosket {

// Ready-made hooks on the platform's own classes. Each is installed once in a process: later calls do nothing, even
// when the first has failed, which it reports on standard output. A subclass reaches a hook by calling its base.

struct VSwizzler::ViewController {
    struct viewDidAppear {
        /// The handler runs before the method.
        static void replaceMethod(std::function<void(UIViewController&, bool animated)> handler);
    };

    struct viewDidDisappear {
        /// The handler runs after the method.
        static void replaceMethod(std::function<void(bool animated)> handler);
    };

    struct presentAnimatedCompletion {
        /// The suffix runs when the presentation has finished, before the caller's completion.
        static void replaceMethod(std::function<void(bool animated)> prefix, std::function<void(bool animated)> suffix);
    };

    struct dismissAnimated {
        /// The handler runs when the dismissal has finished, before the caller's completion.
        static void replaceMethod(std::function<void()> handler);
    };
};

/// Each prefix runs before the method, and each suffix when it has returned.
struct VSwizzler::NavigationController {
    using Controller = std::shared_ptr<UIViewController>;
    using Popped = std::optional<UIViewControllers>;

    struct pushViewControllerAnimated {
        static void replaceMethod(std::function<void(UINavigationController&, bool animated)> prefix,
                                  std::function<void(bool animated)> suffix);
    };

    struct popViewControllerAnimated {
        static void replaceMethod(std::function<void(bool animated)> prefix,
                                  std::function<void(bool animated, const Controller& popped)> suffix);
    };

    struct popToViewControllerAnimated {
        static void replaceMethod(std::function<void(bool animated)> prefix,
                                  std::function<void(const Controller& target, bool animated, const Popped&)> suffix);
    };

    struct popToRootViewControllerAnimated {
        static void replaceMethod(std::function<void(bool animated)> prefix,
                                  std::function<void(bool animated, const Popped&)> suffix);
    };

    struct setViewControllersAnimated {
        static void
        replaceMethod(std::function<void(UINavigationController&, const UIViewControllers&, bool animated)> prefix,
                      std::function<void(const UIViewControllers&, bool animated)> suffix);
    };
};

struct VSwizzler::Responder {
    struct init {
        /// The handler runs for each new responder, before the `init()` of its subclasses.
        static void replaceMethod(std::function<void(UIResponder&)> handler);
    };
};

} // namespace vosket
