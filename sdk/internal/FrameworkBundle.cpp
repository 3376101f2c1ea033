#include "sdk/internal/FrameworkBundle.hpp"

#include "platform/Runtime/Immortal.hpp"

namespace vosket {

const NSBundle& frameworkBundle() {
    static constexpr char anchor = 0;
    static Immortal<NSBundle> bundle(NSBundle::framework("VosketMobileSDK", &anchor));
    return *bundle;
}

} // namespace vosket
