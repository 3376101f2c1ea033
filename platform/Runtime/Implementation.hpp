#pragma once

#include "platform/Runtime/NSObject.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace platform {

/// A message that its receiver does not answer, or a call or a replacement whose types differ from the method's.
class PLATFORM_EXPORT MessageError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

template <class T>
inline constexpr bool isMutableReference =
    std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;

template <class T>
using Parameter = std::conditional_t<isMutableReference<T>, T, const std::remove_cvref_t<T>&>;

template <class Signature>
struct Canonical;

/// One spelling for signatures that differ only in how they pass values: `void(T)` and `void(const T&)` are the same.
template <class R, class... Arguments>
struct Canonical<R(Arguments...)> {
    using Result = std::remove_cvref_t<R>;
    using Signature = Result(Parameter<Arguments>...);
    using Function = std::function<Result(NSObject&, Parameter<Arguments>...)>;
};

} // namespace detail

/// The body of a method. Copies are the same implementation and compare equal.
///
/// A signature names the result and the arguments after the receiver: that of "viewDidAppear:" is `void(bool)`.
class PLATFORM_EXPORT Implementation {
public:
    /// `body` takes a `Receiver&` and then the signature's arguments.
    template <class Receiver, class Signature, class Body>
    static Implementation of(Body body) {
        using Types = detail::Canonical<Signature>;
        auto erased = [body = std::move(body)](NSObject& receiver, auto&... arguments) ->
            typename Types::Result { return std::invoke(body, dynamic_cast<Receiver&>(receiver), arguments...); };
        return {typeid(typename Types::Signature), std::make_shared<typename Types::Function>(std::move(erased))};
    }

    template <class Signature>
    bool hasSignature() const {
        return signature() == typeid(typename detail::Canonical<Signature>::Signature);
    }

    /// Throws `MessageError`, without calling, when the signature is not this implementation's.
    template <class Signature, class... Arguments>
    typename detail::Canonical<Signature>::Result call(NSObject& receiver, Arguments&&... arguments) const {
        using Types = detail::Canonical<Signature>;
        requireSignature(typeid(typename Types::Signature));
        const auto& function = *static_cast<const typename Types::Function*>(function_.get());
        return function(receiver, std::forward<Arguments>(arguments)...);
    }

    const std::type_info& signature() const { return *signature_; }

    /// Throws `MessageError` when the signature is another.
    void requireSignature(const std::type_info& expected) const;

    /// Identifies the implementation in a log line.
    const void* address() const { return function_.get(); }

    bool operator==(const Implementation& other) const { return function_ == other.function_; }

private:
    Implementation(const std::type_info& signature, std::shared_ptr<const void> function)
        : signature_(&signature), function_(std::move(function)) {}

    const std::type_info* signature_;
    std::shared_ptr<const void> function_;
};

namespace detail {

template <class Result, class Receiver, class... Arguments>
Implementation implementationOf(std::function<Result(Receiver&, Arguments...)> block) {
    return Implementation::of<Receiver, Result(Arguments...)>(std::move(block));
}

} // namespace detail

/// An implementation from a function or a lambda whose first parameter is a reference to the receiver.
template <class Block>
Implementation imp_implementationWithBlock(Block block) {
    return detail::implementationOf(std::function(std::move(block)));
}

template <class Result, class Receiver, class... Arguments>
Implementation imp_implementationWithBlock(Result (Receiver::*member)(Arguments...)) {
    return Implementation::of<Receiver, Result(Arguments...)>(member);
}

template <class Result, class Receiver, class... Arguments>
Implementation imp_implementationWithBlock(Result (Receiver::*member)(Arguments...) const) {
    return Implementation::of<Receiver, Result(Arguments...)>(member);
}

} // namespace platform
