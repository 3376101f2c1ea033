#pragma once

#include "sdk/internal/Utilities/Swizzler/SwizzleHookTyped.hpp"

namespace vosket {

/// Makes and keeps the hooks of one class. Failures are thrown as `Errors`. Destroying it restores nothing.
class VSwizzler::Interposer {
public:
    /// Prepares hooks, which are then applied or reverted together.
    using Builder = std::function<void(Interposer&)>;
    using ReplacementHandler = SwizzleHookTyped::ReplacementHandler;

    explicit Interposer(Class& cls, const Builder& builder = {});

    /// For one object, which must be of exactly the class `T`. Every hook that it is asked for is refused.
    template <std::derived_from<NSObject> T>
    explicit Interposer(std::shared_ptr<T> object, const Builder& builder = {})
        : Interposer(classOf<T>(), std::move(object), builder) {}

    Interposer(const Interposer&) = delete;
    Interposer& operator=(const Interposer&) = delete;
    ~Interposer();

    /// The kit's own log, on standard output. It is off at first.
    static bool isLoggingEnabled();
    static void setLoggingEnabled(bool enabled);
    static void log(const std::string& text);

    const std::vector<std::shared_ptr<SwizzleHookAny>>& hooks() const { return hooks_; }

    /// Prepares a hook and applies it at once.
    SwizzleHookTyped& hook(const Selector& selector, ReplacementHandler replacement, bool isClassSelector = false);
    SwizzleHookTyped& prepareHook(const Selector& selector, ReplacementHandler replacement,
                                  bool isClassSelector = false);

    // Neither touches a hook unless all are in the right state. The first hook that fails stops the rest.
    Interposer& apply(const Builder& builder = {});
    Interposer& revert(const Builder& builder = {});

    bool selectorMethodExistsInClass(const Selector& selector, bool isInstanceMethod) const;

    /// The instance methods that the class itself has.
    std::vector<std::string> selectors() const;

private:
    Interposer(Class& declaredType, std::shared_ptr<NSObject> object, const Builder& builder);

    Interposer& execute(const Builder& builder, const SwizzleHookAny::State& expectedState,
                        SwizzleHookAny& (SwizzleHookAny::*executor)());

    Class& class_;
    std::vector<std::shared_ptr<SwizzleHookAny>> hooks_;
    std::shared_ptr<NSObject> object_;
};

} // namespace vosket
