#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The kit that replaces entries of the platform's method tables. Use it from one thread at a time.
class VSwizzler : public NSObject {
public:
    // Each of these has a header of its own, beside this file.
    class Errors;
    class Interposer;
    class SwizzleHookAny;
    class SwizzleHookTyped;
    class SwizzleHookMethod;
    class SwizzleHookInstanceMethod;
    class SwizzleHookClassMethod;
    class SwizzleHookObject;
    struct ViewController;
    struct NavigationController;
    struct Responder;

    static const std::shared_ptr<VSwizzler>& default_();

    static bool selectorExistsIn(const Selector& selector, Class& cls, bool isInstanceMethod);
};

} // namespace vosket
