#pragma once

#include "platform/Runtime/NSObject.hpp"

#include <functional>

namespace platform {

/// A callback that does not keep the object alive, and does nothing once it has gone. `action` is a member function,
/// or takes the object and then the callback's arguments.
template <std::derived_from<NSObject> T, class Action>
auto weakly(T* object, Action action) {
    return [reference = weak(object), action = std::move(action)](auto&&... arguments) {
        if (const auto self = reference.lock()) {
            std::invoke(action, *self, std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace platform
