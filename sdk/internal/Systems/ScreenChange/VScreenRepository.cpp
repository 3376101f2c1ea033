/*
 * Works out the allowed names from the two sets and describes them as text.
 */
#include "sdk/internal/Systems/ScreenChange/VScreenRepository.hpp"

#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/Diagnostics.hpp"

#include <algorithm>

namespace vosket {

VScreenRepository::~VScreenRepository() {
    debugPrint("📢 " + className() + " deint successfully");
}

VScreenRepository::Names VScreenRepository::globalist() const {
    Names allowed;
    // Needs both inputs in the same sorted order, which std::set gives. {A, B} less {B, C} leaves
    // A.
    std::ranges::set_difference(whitelist_, blacklist_, std::inserter(allowed, allowed.end()));
    return allowed;
}

std::string VScreenRepository::description() const {
    const Names allowed = globalist();
    return "globalist.allObjects: " + Value(Array(allowed.begin(), allowed.end())).description();
}

} // namespace vosket
