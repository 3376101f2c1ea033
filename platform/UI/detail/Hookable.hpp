#pragma once

#include "platform/Runtime/Class.hpp"

namespace platform::detail {

/// The base body of a hookable virtual: runs what the method table of `Owner` itself, not of a subclass, holds now.
template <class Signature, class Owner, class... Arguments>
auto callHookable(Owner& receiver, const Selector& selector, const Arguments&... arguments) {
    const Implementation implementation = class_getMethodImplementation(Owner::staticClass(), selector);
    return implementation.call<Signature>(receiver, arguments...);
}

} // namespace platform::detail
