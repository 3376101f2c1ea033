/*
 * Reads and writes a font as its name and size. Both keys are required, and whether such a font is
 * installed is not checked here.
 */
#include "sdk/internal/DataObjects/VFontInfo.hpp"

#include "platform/Foundation/Coding.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VFontInfo::~VFontInfo() {
    logDeallocation(*this);
}

std::shared_ptr<const VFontInfo> VFontInfo::decode(const Decoder& decoder) {
    auto name = decoder.decode<std::string>("name");
    return make<VFontInfo>(std::move(name), decoder.decode<CGFloat>("size"));
}

Value VFontInfo::encode() const {
    return Dictionary{{"name", name_}, {"size", size_}};
}

} // namespace vosket
