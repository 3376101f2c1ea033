#include "sdk/internal/Utilities/Swizzler/SwizzleHookAny.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/Utilities/Swizzler/Interposer.hpp"

namespace vosket {

using SwizzleHookAny = VSwizzler::SwizzleHookAny;

std::string SwizzleHookAny::State::description() const {
    if (case_ == Case::error) {
        return "error";
    }
    return case_ == Case::prepared ? "prepared" : "interposed";
}

void SwizzleHookAny::init() {
    NSObject::init();
    validate();
}

SwizzleHookAny& SwizzleHookAny::apply() {
    execute(State::interposed(), [this] { replaceImplementation(); });
    return *this;
}

SwizzleHookAny& SwizzleHookAny::revert() {
    execute(State::prepared(), [this] { resetImplementation(); });
    return *this;
}

void SwizzleHookAny::execute(State newState, FunctionRef<void()> task) {
    try {
        task();
        state_ = std::move(newState);
    } catch (const Errors& error) {
        state_ = State::error(error);
        throw;
    }
}

SwizzleHookAny::ClassMethodPair SwizzleHookAny::validate(const State& expectedState) const {
    ClassMethodPair pair = extractClassMethodPair();
    if (state_ != expectedState) {
        throw Errors::invalidState(expectedState.description());
    }
    return pair;
}

void SwizzleHookAny::cleanup() const {
    const std::string subject = methodName() + " IMP: " + describe(replacementIMP_);
    if (const auto& failure = state_.failure()) {
        Interposer::log("Leaking   " + subject + " due to error: " + failure->description());
    } else {
        Interposer::log((state_ == State::prepared() ? "Releasing " : "Keeping   ") + subject);
    }
}

std::string SwizzleHookAny::methodName() const {
    return "-[" + hookedClass_.runtimeName() + '.' + selector_.name() + ']';
}

SwizzleHookAny::ClassMethodPair SwizzleHookAny::extractClassMethodPair() const {
    fatalError("Not implemented");
}

void SwizzleHookAny::replaceImplementation() {
    fatalError("Not implemented");
}

void SwizzleHookAny::resetImplementation() {
    fatalError("Not implemented");
}

} // namespace vosket
