#pragma once

#include "platform/Runtime/Class.hpp"

#include <cctype>

namespace platform {

/// Defines the class of `T` and lists what is reached by name, one line a selector:
///
///     Class& Lamp::staticClass() {
///         static Class& cls = ClassBuilder<Lamp, NSObject>()
///                                 .method("setOn:", &Lamp::setOn)
///                                 .classMethod("sharedInstance", &Lamp::shared)
///                                 .build();
///         return cls;
///     }
template <class T, class Base>
class ClassBuilder {
    static_assert(std::derived_from<T, Base>);

public:
    explicit ClassBuilder(std::string_view runtimeName = {})
        : class_(Class::define(typeid(T), &Base::staticClass(), runtimeName)) {}

    /// `body` is a member function, or a lambda whose first parameter is a `T&`.
    template <class Body>
    ClassBuilder& method(const Selector& selector, Body body) {
        class_replaceMethod(class_, selector, imp_implementationWithBlock(std::move(body)));
        return *this;
    }

    /// A getter under `name`, and a setter under "set" and the capitalised name.
    template <class Getter, class Setter>
    ClassBuilder& property(std::string name, Getter getter, Setter setter) {
        method(Selector(name), getter);
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
        return method(Selector("set" + name + ':'), setter);
    }

    /// `body` is a static function or a lambda; it is not given the class.
    template <class Body>
    ClassBuilder& classMethod(const Selector& selector, Body body) {
        class_replaceMethod(class_.objectClass(), selector, ignoringReceiver(std::function(std::move(body))));
        return *this;
    }

    /// A constructor, as a class method that answers the new object as a `std::shared_ptr<NSObject>`.
    template <class... Arguments>
    ClassBuilder& initializer(const Selector& selector) {
        return classMethod(selector, [](detail::Parameter<Arguments>... arguments) -> std::shared_ptr<NSObject> {
            return make<T>(arguments...);
        });
    }

    Class& build() { return class_; }

private:
    template <class Result, class... Arguments>
    static Implementation ignoringReceiver(std::function<Result(Arguments...)> body) {
        return Implementation::of<Class, Result(Arguments...)>(
            [body = std::move(body)](Class&, auto&... arguments) { return body(arguments...); });
    }

    Class& class_;
};

} // namespace platform
