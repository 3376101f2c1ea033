#pragma once

#include "platform/Runtime/Class.hpp"
#include "sdk/internal/Utilities/Swizzler/VSwizzler.hpp"

#include <stdexcept>

namespace vosket {

/// What the kit throws. Two errors are equal when their texts are.
class VSwizzler::Errors : public std::runtime_error {
public:
    static Errors classNotFound(const Class& cls);
    static Errors methodNotFound(const Class& cls, const Selector& selector);
    static Errors nonExistingImplementation(const Class& cls, const Selector& selector);
    static Errors unexpectedImplementation(const Class& cls, const Selector& selector,
                                           const std::optional<Implementation>& found);
    static Errors failedToAllocateClassPair(const Class& cls, const std::string& subclassName);
    static Errors unableToAddMethod(const Class& cls, const Selector& selector);
    static Errors keyValueObservationDetected(const NSObject& object);
    static Errors objectPosingAsDifferentClass(const Class& declaredType, const Class& actualClass);
    static Errors invalidState(const std::string& expectedState);
    static Errors resetUnsupported(const std::string& reason);
    static Errors unknownError(const std::string& text);

    std::string errorDescription() const { return what(); }

    /// The case and its payload, such as "methodNotFound(UIResponder, init)".
    std::string description() const { return description_.what(); }

    /// Hands the text to the kit's log.
    const Errors& log() const;

    bool operator==(const Errors& other) const { return errorDescription() == other.errorDescription(); }

private:
    Errors(const std::string& name, const std::string& payload, const std::string& text)
        : std::runtime_error(text), description_(name + '(' + payload + ')') {}

    static Errors aboutMethod(const std::string& name, const std::string& problem, const Class& cls,
                              const Selector& selector);

    /// Unlike a string, it is copied without a chance of another exception.
    std::runtime_error description_;
};

/// How an implementation stands in the kit's texts: its address, or "nil".
std::string describe(const std::optional<Implementation>& implementation);

} // namespace vosket
