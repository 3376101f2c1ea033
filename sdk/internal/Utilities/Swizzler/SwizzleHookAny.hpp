#pragma once

#include "platform/Runtime/FunctionRef.hpp"
#include "sdk/internal/Utilities/Swizzler/Errors.hpp"

namespace vosket {

/// The record of one replaced method. Every failure is thrown as `Errors`; one of `apply` or `revert` is also kept in
/// the state. Making a hook for a method that does not exist fails. Destroying one restores nothing.
class VSwizzler::SwizzleHookAny : public NSObject {
public:
    class State {
    public:
        static State prepared() { return {Case::prepared, std::nullopt}; }
        static State interposed() { return {Case::interposed, std::nullopt}; }
        static State error(const Errors& error) { return {Case::error, error}; }

        /// Nothing unless this is the error state.
        const std::optional<Errors>& failure() const { return failure_; }
        /// The case's name.
        std::string description() const;

        bool operator==(const State&) const = default;

    private:
        enum class Case { prepared, interposed, error };

        State(Case kind, std::optional<Errors> failure) : case_(kind), failure_(std::move(failure)) {}

        Case case_;
        std::optional<Errors> failure_;
    };

    /// A method, and the class whose table its replacement goes into.
    struct ClassMethodPair {
        Class& resolvedClass;
        Method method;
    };

    SwizzleHookAny(Class& cls, Selector selector) : hookedClass_(cls), selector_(std::move(selector)) {}

    Class& class_() const { return hookedClass_; }
    const Selector& selector() const { return selector_; }
    const State& state() const { return state_; }

    /// What the class itself had before. Nothing when it only inherited the method.
    const std::optional<Implementation>& origIMP() const { return origIMP_; }
    const std::optional<Implementation>& replacementIMP() const { return replacementIMP_; }

    SwizzleHookAny& apply();
    SwizzleHookAny& revert();
    ClassMethodPair validate(const State& expectedState = State::prepared()) const;

    /// Logs where the hook stands.
    void cleanup() const;

protected:
    void init() override;

    virtual ClassMethodPair extractClassMethodPair() const;
    virtual void replaceImplementation();
    virtual void resetImplementation();

    /// "-[Class.selector]"
    std::string methodName() const;

    std::optional<Implementation> origIMP_;
    std::optional<Implementation> replacementIMP_;

private:
    void execute(State newState, FunctionRef<void()> task);

    Class& hookedClass_;
    Selector selector_;
    State state_ = State::prepared();
};

} // namespace vosket
