/*
 * Copies a C string into a text of its own; null gives nothing.
 */
#include "sdk/internal/Utilities/Logger/Misc/LogMessage.hpp"

namespace vosket {

std::optional<std::string> LogMessage::copyText(const void* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    return static_cast<const char*>(text);
}

} // namespace vosket
