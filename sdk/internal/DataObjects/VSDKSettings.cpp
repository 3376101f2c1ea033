/*
 * Assembles a whole theme from its five parts and writes it back. Each part is either decoded by
 * its own class or replaced as a whole by its built-in version, and a fault in one part makes the
 * whole decoding throw.
 */
#include "sdk/internal/DataObjects/VSDKSettings.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {
namespace {

// `Part` follows from the fallback function's return type. That function is called only when the
// part is missing, so no built-in object is made needlessly.
template <class Part>
std::shared_ptr<const Part> decodePart(const Decoder& root, std::string_view key,
                                       std::shared_ptr<const Part> (&builtIn)()) {
    const auto part = root.memberIfPresent(key);
    return part ? Part::decode(*part) : builtIn();
}

// A null part gives a default `Value` instead of being dereferenced.
Value encodePart(const auto& part) {
    return part ? part->encode() : Value();
}

} // namespace

VSDKSettings::~VSDKSettings() {
    logDeallocation(*this);
}

std::shared_ptr<const VSDKSettings> VSDKSettings::decode(const Decoder& decoder) {
    // Braced initialisers run in order, so the first faulty part in this list is the one reported.
    return make<VSDKSettings>(Parts{
        .buttonTemplate = decodePart(decoder, "buttonTemplate", VButtonSettings::fallback),
        .minimizedScreen = decodePart(decoder, "minimizedScreen", VScreenSettings::fallbackMinimized),
        .maximizedScreen = decodePart(decoder, "maximizedScreen", VScreenSettings::fallbackMaximized),
        .snackbarView = decodePart(decoder, "snackbarView", VSnackbarSettings::fallback),
        .addItemAnimation = decodePart(decoder, "addItemAnimation", VAddItemAnimationSettings::fallback),
    });
}

Value VSDKSettings::encode() const {
    return Dictionary{
        {"buttonTemplate", encodePart(parts_.buttonTemplate)},
        {"minimizedScreen", encodePart(parts_.minimizedScreen)},
        {"maximizedScreen", encodePart(parts_.maximizedScreen)},
        {"snackbarView", encodePart(parts_.snackbarView)},
        {"addItemAnimation", encodePart(parts_.addItemAnimation)},
    };
}

} // namespace vosket
