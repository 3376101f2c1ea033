#pragma once

#include "platform/Runtime/Implementation.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One entry of a method table, as it was when it was looked up.
struct Method {
    Selector name;
    Implementation implementation;
};

/// A class's names and its table of methods. It lives as long as the process and may be used from any thread.
///
/// A class is an object too: class methods are the instance methods of its own class, `cls.objectClass()`.
class PLATFORM_EXPORT Class final : public NSObject {
public:
    /// Makes a class known to `NSClassFromString` under `runtimeName`, by default its type's name.
    static Class& define(const std::type_info& type, Class* superclass, std::string_view runtimeName = {});

    const std::string& runtimeName() const { return runtimeName_; }
    const std::string& typeName() const { return typeName_; }

    /// The nearest ancestor that declares a class; null for the root.
    Class* superclass() const { return superclass_; }

    std::string description() const override { return runtimeName_; }

private:
    friend Class& classOfType(const std::type_info& type, Class& declared);
    friend std::vector<Method> class_copyMethodList(const Class& cls);
    friend std::optional<Method> class_getInstanceMethod(const Class& cls, const Selector& selector);
    friend std::optional<Implementation> class_replaceMethod(Class& cls, const Selector& selector,
                                                             Implementation implementation);

    Class(const std::type_info& type, Class* superclass, std::string_view runtimeName);
    static std::unique_ptr<Class> withMetaclass(const std::type_info& type, Class* superclass,
                                                std::string_view runtimeName);

    std::string typeName_;
    std::string runtimeName_;
    Class* superclass_;
    std::unique_ptr<Class> metaclass_;
    Synchronized<std::vector<Method>> methods_;
};

/// Null when no class has been defined under that name. A class is defined by the first call of its `staticClass()`.
PLATFORM_EXPORT Class* NSClassFromString(std::string_view runtimeName);

/// The class's own method of that name, or else the nearest superclass's.
PLATFORM_EXPORT std::optional<Method> class_getInstanceMethod(const Class& cls, const Selector& selector);

inline std::optional<Method> class_getClassMethod(const Class& cls, const Selector& selector) {
    return class_getInstanceMethod(cls.objectClass(), selector);
}

/// The instance methods that the class itself has, in the order in which they were added.
PLATFORM_EXPORT std::vector<Method> class_copyMethodList(const Class& cls);

/// Sets the class's own entry and answers the one before: nothing when the method was inherited or is new.
/// Throws `MessageError`, and changes nothing, when the class answers the selector with another signature.
PLATFORM_EXPORT std::optional<Implementation> class_replaceMethod(Class& cls, const Selector& selector,
                                                                  Implementation implementation);

/// What a message to an instance of the class would run now. Throws `MessageError` when it would run nothing.
PLATFORM_EXPORT Implementation class_getMethodImplementation(const Class& cls, const Selector& selector);

/// Calls a method by name: `send<void(std::string)>(manager, "activateWith:", key)`. A `Class` receives class methods.
/// Throws `MessageError` when the receiver has no such method, or has it with another signature.
template <class Signature, class... Arguments>
auto send(NSObject& receiver, const Selector& selector, Arguments&&... arguments) {
    return class_getMethodImplementation(receiver.objectClass(), selector)
        .call<Signature>(receiver, std::forward<Arguments>(arguments)...);
}

} // namespace platform
