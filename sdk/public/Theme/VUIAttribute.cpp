/*
 * Holds the reading and writing of the "active" switch that the subclasses share.
 */
#include "sdk/public/Theme/VUIAttribute.hpp"

#include "platform/Foundation/Coding.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VUIAttribute::~VUIAttribute() {
    logDeallocation(*this);
}

std::shared_ptr<const VUIAttribute> VUIAttribute::decode(const Decoder& decoder) {
    return make<VUIAttribute>(decodeActive(decoder));
}

Value VUIAttribute::encode() const {
    return encodeWithActive({});
}

bool VUIAttribute::decodeActive(const Decoder& decoder) {
    // A theme that leaves the switch out gets an active part.
    return decoder.decodeIfPresent<bool>("active").value_or(true);
}

Value VUIAttribute::encodeWithActive(Dictionary entries) const {
    // An "active" already among the entries would win, since emplace does not overwrite.
    entries.emplace("active", active_);
    return entries;
}

} // namespace vosket
