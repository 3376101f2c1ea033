/*
 * Answers questions about an object through its run-time class, and keeps values attached to it.
 * `make` records the class after construction; until then `objectClass()` gives the root class,
 * and the name, the selector lookup and the description follow it. The map of attached values
 * appears with the first non-empty one.
 */
#include "platform/Runtime/NSObject.hpp"

#include "platform/Runtime/Class.hpp"

#include <sstream>

namespace platform {

NSObject::~NSObject() = default;

Class& NSObject::staticClass() {
    static Class& cls = Class::define(typeid(NSObject), nullptr);
    return cls;
}

Class& NSObject::objectClass() const {
    return class_ != nullptr ? *class_ : staticClass();
}

const std::string& NSObject::className() const {
    return objectClass().typeName();
}

bool NSObject::respondsTo(const Selector& selector) const {
    return class_getInstanceMethod(objectClass(), selector).has_value();
}

std::string NSObject::description() const {
    std::ostringstream text;
    text << '<' << className() << ": " << static_cast<const void*>(this) << '>';
    return std::move(text).str();
}

void NSObject::setAssociatedObject(const void* key, std::any value) {
    if (!associations_) {
        if (!value.has_value()) {
            return;
        }
        associations_ = std::make_unique<std::map<const void*, std::any>>();
    }
    // The old value goes last: its destructor may look at this object.
    const auto old = associations_->extract(key);
    // The key is free after `extract`, so `emplace` inserts; an empty value stops here with the
    // entry removed.
    if (value.has_value()) {
        associations_->emplace(key, std::move(value));
    }
}

} // namespace platform
