/*
 * Converts the two animation strings from and to a theme file's object. `encode` writes the same
 * keys that `decode` reads, so its output can be decoded again.
 */
#include "sdk/internal/DataObjects/VAddItemAnimationSettings.hpp"

#include "platform/Foundation/Coding.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VAddItemAnimationSettings::~VAddItemAnimationSettings() {
    logDeallocation(*this);
}

// Both keys are required; if either is missing, the call throws and no object is made.
std::shared_ptr<const VAddItemAnimationSettings> VAddItemAnimationSettings::decode(const Decoder& decoder) {
    return make<VAddItemAnimationSettings>(Values{
        .iconImage = decoder.decode<std::string>("iconImage"),
        .iconColor = decoder.decode<std::string>("iconColor"),
    });
}

Value VAddItemAnimationSettings::encode() const {
    return Dictionary{{"iconImage", values_.iconImage}, {"iconColor", values_.iconColor}};
}

} // namespace vosket
