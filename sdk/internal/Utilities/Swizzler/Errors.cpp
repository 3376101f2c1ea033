#include "sdk/internal/Utilities/Swizzler/Errors.hpp"

#include "sdk/internal/Utilities/Swizzler/Interposer.hpp"

#include <sstream>

namespace vosket {

using Errors = VSwizzler::Errors;

Errors Errors::aboutMethod(const std::string& name, const std::string& problem, const Class& cls,
                           const Selector& selector) {
    return {name, cls.runtimeName() + ", " + selector.name(),
            problem + " -[" + cls.runtimeName() + ' ' + selector.name() + ']'};
}

Errors Errors::classNotFound(const Class& cls) {
    return {"classNotFound", cls.runtimeName(), "Method not found: -[" + cls.runtimeName() + " ]"};
}

Errors Errors::methodNotFound(const Class& cls, const Selector& selector) {
    return aboutMethod("methodNotFound", "Method not found:", cls, selector);
}

Errors Errors::nonExistingImplementation(const Class& cls, const Selector& selector) {
    return aboutMethod("nonExistingImplementation", "Implementation not found:", cls, selector);
}

Errors Errors::unexpectedImplementation(const Class& cls, const Selector& selector,
                                        const std::optional<Implementation>& found) {
    return {"unexpectedImplementation", cls.runtimeName() + ", " + selector.name() + ", " + describe(found),
            "Unexpected Implementation in -[" + cls.runtimeName() + ' ' + selector.name() + "]: " + describe(found)};
}

Errors Errors::failedToAllocateClassPair(const Class& cls, const std::string& subclassName) {
    const std::string pair = cls.runtimeName() + ", " + subclassName;
    return {"failedToAllocateClassPair", pair, "Failed to allocate class pair: " + pair};
}

Errors Errors::unableToAddMethod(const Class& cls, const Selector& selector) {
    return aboutMethod("unableToAddMethod", "Unable to add method:", cls, selector);
}

Errors Errors::keyValueObservationDetected(const NSObject& object) {
    return {"keyValueObservationDetected", object.description(),
            "Unable to hook object that uses Key Value Observing: " + object.description()};
}

Errors Errors::objectPosingAsDifferentClass(const Class& declaredType, const Class& actualClass) {
    return {"objectPosingAsDifferentClass", declaredType.runtimeName() + ", " + actualClass.runtimeName(),
            "Unable to hook " + declaredType.runtimeName() + " posing as " + actualClass.runtimeName() + '/'};
}

Errors Errors::invalidState(const std::string& expectedState) {
    return {"invalidState", expectedState, "Invalid State. Expected: " + expectedState};
}

Errors Errors::resetUnsupported(const std::string& reason) {
    return {"resetUnsupported", reason, "Reset Unsupported: " + reason};
}

Errors Errors::unknownError(const std::string& text) {
    return {"unknownError", text, text};
}

const Errors& Errors::log() const {
    Interposer::log(errorDescription());
    return *this;
}

std::string describe(const std::optional<Implementation>& implementation) {
    if (!implementation) {
        return "nil";
    }
    std::ostringstream text;
    text << implementation->address();
    return std::move(text).str();
}

} // namespace vosket
