#include "sdk/internal/Utilities/Swizzler/Interposer.hpp"

#include "sdk/internal/Utilities/Swizzler/SwizzleHookMethod.hpp"
#include "sdk/internal/Utilities/Swizzler/SwizzleHookObject.hpp"

#include <atomic>

namespace vosket {
namespace {

constinit std::atomic<bool> loggingEnabled = false;

} // namespace

using Interposer = VSwizzler::Interposer;

Interposer::Interposer(Class& cls, const Builder& builder) : Interposer(cls, nullptr, builder) {}

Interposer::Interposer(Class& declaredType, std::shared_ptr<NSObject> object, const Builder& builder)
    : class_(declaredType), object_(std::move(object)) {
    if (object_ && &object_->objectClass() != &class_) {
        if (object_->objectClass().runtimeName().starts_with("NSKVO")) {
            throw Errors::keyValueObservationDetected(*object_);
        }
        throw Errors::objectPosingAsDifferentClass(class_, object_->objectClass());
    }
    if (builder) {
        apply(builder);
    }
}

Interposer::~Interposer() {
    for (const auto& hook : hooks_) {
        hook->cleanup();
    }
}

bool Interposer::isLoggingEnabled() {
    return loggingEnabled;
}

void Interposer::setLoggingEnabled(bool enabled) {
    loggingEnabled = enabled;
}

void Interposer::log(const std::string& text) {
    if (isLoggingEnabled()) {
        print("[Interposer] " + text);
    }
}

VSwizzler::SwizzleHookTyped& Interposer::hook(const Selector& selector, ReplacementHandler replacement,
                                              bool isClassSelector) {
    SwizzleHookTyped& hook = prepareHook(selector, std::move(replacement), isClassSelector);
    hook.apply();
    return hook;
}

VSwizzler::SwizzleHookTyped& Interposer::prepareHook(const Selector& selector, ReplacementHandler replacement,
                                                     bool isClassSelector) {
    std::shared_ptr<SwizzleHookTyped> hook;
    if (object_) {
        hook = make<SwizzleHookObject>(object_, selector);
    } else if (isClassSelector) {
        hook = make<SwizzleHookClassMethod>(class_, selector, std::move(replacement));
    } else {
        hook = make<SwizzleHookInstanceMethod>(class_, selector, std::move(replacement));
    }
    hooks_.push_back(hook);
    return *hook;
}

Interposer& Interposer::apply(const Builder& builder) {
    return execute(builder, SwizzleHookAny::State::prepared(), &SwizzleHookAny::apply);
}

Interposer& Interposer::revert(const Builder& builder) {
    return execute(builder, SwizzleHookAny::State::interposed(), &SwizzleHookAny::revert);
}

Interposer& Interposer::execute(const Builder& builder, const SwizzleHookAny::State& expectedState,
                                SwizzleHookAny& (SwizzleHookAny::*executor)()) {
    if (builder) {
        builder(*this);
    }
    try {
        for (const auto& hook : hooks_) {
            hook->validate(expectedState);
        }
    } catch (const Errors&) {
        throw Errors::invalidState(expectedState.description());
    }
    for (const auto& hook : hooks_) {
        std::invoke(executor, *hook);
    }
    return *this;
}

bool Interposer::selectorMethodExistsInClass(const Selector& selector, bool isInstanceMethod) const {
    return (isInstanceMethod ? class_getInstanceMethod : class_getClassMethod)(class_, selector).has_value();
}

std::vector<std::string> Interposer::selectors() const {
    std::vector<std::string> names;
    for (const Method& method : class_copyMethodList(class_)) {
        names.push_back(method.name.name());
    }
    return names;
}

} // namespace vosket
