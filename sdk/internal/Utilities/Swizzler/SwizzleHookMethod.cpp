#include "sdk/internal/Utilities/Swizzler/SwizzleHookMethod.hpp"

#include "sdk/internal/Utilities/Swizzler/Interposer.hpp"

namespace vosket {

using SwizzleHookMethod = VSwizzler::SwizzleHookMethod;

SwizzleHookMethod::ClassMethodPair SwizzleHookMethod::lookUpIn(Class& resolvedClass) const {
    auto method = class_getInstanceMethod(resolvedClass, selector());
    if (!method) {
        throw Errors::methodNotFound(class_(), selector());
    }
    return {resolvedClass, std::move(*method)};
}

bool SwizzleHookMethod::selectorMethodExistsInClass() const {
    try {
        extractClassMethodPair();
        return true;
    } catch (const Errors&) {
        return false;
    }
}

Implementation SwizzleHookMethod::currentImplementation() const {
    return extractClassMethodPair().method.implementation;
}

std::string SwizzleHookMethod::debugDescription() const {
    return selector().name() + " -> " + describe(origIMP());
}

SwizzleHookMethod::ClassMethodPair SwizzleHookMethod::validateOrThrow(const State& expectedState,
                                                                      const Errors& failure) const {
    try {
        return validate(expectedState);
    } catch (const Errors&) {
        throw Errors(failure);
    }
}

void SwizzleHookMethod::replaceImplementation() {
    const auto [resolvedClass, method] =
        validateOrThrow(State::prepared(), Errors::methodNotFound(class_(), selector()));
    replacementIMP_ = replacementHandler_(selector(), method.implementation);
    try {
        origIMP_ = class_replaceMethod(resolvedClass, selector(), *replacementIMP_);
    } catch (const MessageError& mismatch) {
        throw Errors::unknownError("Unable to replace " + methodName() + ": " + mismatch.what());
    }
    if (origIMP_) {
        Interposer::log("Swizzled " + methodName() + " IMP: " + describe(origIMP_) + " -> " +
                        describe(replacementIMP_));
    } else {
        Errors::nonExistingImplementation(class_(), selector()).log();
        Interposer::log("Swizzled " + methodName() + " Missing IMP, created a new IMP: " + describe(replacementIMP_));
    }
}

void SwizzleHookMethod::resetImplementation() {
    const ClassMethodPair pair =
        validateOrThrow(State::interposed(), Errors::unexpectedImplementation(class_(), selector(), std::nullopt));
    if (!origIMP_) {
        throw Errors::resetUnsupported(methodName() + " was added to the class and cannot be taken away");
    }
    const auto replaced = class_replaceMethod(pair.resolvedClass, selector(), *origIMP_);
    if (replaced != replacementIMP_) {
        throw Errors::unexpectedImplementation(class_(), selector(), replaced);
    }
    Interposer::log("Restored " + methodName() + " IMP: " + describe(origIMP_));
}

} // namespace vosket
