#pragma once

#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/Utilities/Swizzler/SwizzleHookAny.hpp"

namespace vosket {

/// A hook whose previous implementation can be called. An `Implementation` carries its own signature.
class VSwizzler::SwizzleHookTyped : public SwizzleHookAny {
public:
    /// Makes the replacement, given the implementation that answers the selector so far.
    using ReplacementHandler = std::function<Implementation(const Selector& selector, const Implementation& previous)>;

    using SwizzleHookAny::SwizzleHookAny;

    virtual std::optional<Implementation> original() const { fatalError("Always override"); }
    virtual std::string debugDescription() const { return {}; }
};

} // namespace vosket
