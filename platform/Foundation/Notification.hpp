#pragma once

#include "platform/Runtime/NSObject.hpp"

#include <any>
#include <map>
#include <memory>
#include <string>

namespace platform {

using NotificationName = std::string;

/// An `NSObject` travels in `object` and `userInfo` as a `std::shared_ptr<NSObject>` (see `boxed`); a flag, a URL or
/// any other value travels as itself.
struct Notification {
    using UserInfo = std::map<std::string, std::any, std::less<>>;

    NotificationName name;
    std::any object;
    UserInfo userInfo;
};

/// A null object gives no value.
inline std::any boxed(std::shared_ptr<NSObject> object) {
    return object ? std::any(std::move(object)) : std::any();
}

/// Null unless the value is a boxed object of that class or of a subclass.
template <std::derived_from<NSObject> T>
std::shared_ptr<T> unboxed(const std::any& value) {
    const auto* object = std::any_cast<std::shared_ptr<NSObject>>(&value);
    return object != nullptr ? std::dynamic_pointer_cast<T>(*object) : nullptr;
}

} // namespace platform
