#pragma once

#include "sdk/internal/Utilities/Swizzler/SwizzleHookTyped.hpp"

namespace vosket {

/// Replaces a method for all instances of a class. A replacement with another signature than the method's is refused,
/// and so is reverting the hook of a method that the class only inherited.
class VSwizzler::SwizzleHookMethod : public SwizzleHookTyped {
public:
    SwizzleHookMethod(Class& cls, Selector selector, ReplacementHandler replacement)
        : SwizzleHookTyped(cls, std::move(selector)), replacementHandler_(std::move(replacement)) {}

    bool selectorMethodExistsInClass() const;
    Implementation currentImplementation() const;

    std::optional<Implementation> original() const override { return origIMP(); }
    std::string debugDescription() const override;

protected:
    void replaceImplementation() override;
    void resetImplementation() override;

    /// The method as the table of `resolvedClass` answers it.
    ClassMethodPair lookUpIn(Class& resolvedClass) const;

private:
    ClassMethodPair validateOrThrow(const State& expectedState, const Errors& failure) const;

    ReplacementHandler replacementHandler_;
};

class VSwizzler::SwizzleHookInstanceMethod final : public SwizzleHookMethod {
public:
    using SwizzleHookMethod::SwizzleHookMethod;

    std::string debugDescription() const override {
        return "Instance Method: " + SwizzleHookMethod::debugDescription();
    }

private:
    ClassMethodPair extractClassMethodPair() const override { return lookUpIn(class_()); }
};

class VSwizzler::SwizzleHookClassMethod final : public SwizzleHookMethod {
public:
    using SwizzleHookMethod::SwizzleHookMethod;

    std::string debugDescription() const override { return "Class Method: " + SwizzleHookMethod::debugDescription(); }

private:
    ClassMethodPair extractClassMethodPair() const override { return lookUpIn(class_().objectClass()); }
};

} // namespace vosket
