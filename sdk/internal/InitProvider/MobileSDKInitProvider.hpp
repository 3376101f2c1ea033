#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The start at load time: makes the manager, applies the host's log switches, and starts the SDK unless the host wants
/// to do that itself. A failure is logged and never stops the host.
void autoRunFrameworkInitializetion() noexcept;

/// The two ways in which the start at load time ends.
class MobileSDKInitProvider : public NSObject {
public:
    MobileSDKInitProvider() = delete;

    static Class& staticClass();

    /// Tells the host's developer how to start manually, and starts the SDK.
    static void autoActivateWithManager(NSObject& manager);

    /// Leaves the start to the host.
    static void dummyMethod(NSObject& /*manager*/) {}
};

} // namespace vosket
