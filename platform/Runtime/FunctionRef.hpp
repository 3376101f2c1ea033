#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace platform {

template <class Signature>
class FunctionRef;

/// A parameter that takes any function object without copying it or allocating. Never keep one beyond the call.
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <class Callable>
    FunctionRef(Callable&& callable) requires(std::is_invocable_r_v<Result, Callable&, Arguments...> &&
                                              !std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef>)
        : callable_(std::addressof(callable)), call_(&call<std::remove_reference_t<Callable>>) {}

    Result operator()(Arguments... arguments) const { return call_(callable_, std::forward<Arguments>(arguments)...); }

private:
    template <class Callable>
    static Result call(const void* callable, Arguments... arguments) {
        auto& typed = *static_cast<Callable*>(const_cast<void*>(callable));
        return static_cast<Result>(std::invoke(typed, std::forward<Arguments>(arguments)...));
    }

    const void* callable_;
    Result (*call_)(const void*, Arguments...);
};

} // namespace platform
