#include "sdk/internal/Utilities/Swizzler/VSwizzler.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "sdk/internal/Utilities/Swizzler/Interposer.hpp"

namespace vosket {

const std::shared_ptr<VSwizzler>& VSwizzler::default_() {
    static Immortal<std::shared_ptr<VSwizzler>> swizzler(make<VSwizzler>());
    return *swizzler;
}

bool VSwizzler::selectorExistsIn(const Selector& selector, Class& cls, bool isInstanceMethod) {
    return Interposer(cls).selectorMethodExistsInClass(selector, isInstanceMethod);
}

} // namespace vosket
