#pragma once

#include "platform/Foundation/NSUserDefaults.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// A new store of the SDK's own suite.
inline NSUserDefaults vosketUserDefaults() {
    return NSUserDefaults("VosketMobileSDK");
}

inline bool containsItem(const NSUserDefaults& defaults, std::string_view key) {
    return defaults.dictionaryRepresentation().contains(key);
}

} // namespace vosket
