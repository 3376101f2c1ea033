/*
 * Converts between text and bytes by copying, and lets bytes become a string only if they are
 * valid UTF-8.
 */
#include "platform/Foundation/Data.hpp"

#include <glib.h>

namespace platform {

Data dataFromText(std::string_view text) {
    const auto bytes = std::as_bytes(std::span(text));
    return {bytes.begin(), bytes.end()};
}

std::optional<std::string> textFromData(std::span<const std::byte> bytes) {
    const std::string_view text = asText(bytes);
    return isValidUTF8(text) ? std::optional<std::string>(text) : std::nullopt;
}

bool isValidUTF8(std::string_view text) {
    // GLib also stops at U+0000, which is a character like any other.
    const char* stop = nullptr;
    while (!text.empty() && !g_utf8_validate_len(text.data(), text.size(), &stop)) {
        if (*stop != '\0') {
            return false;
        }
        // Goes on behind the U+0000: for "a", U+0000, "b" the stop is at offset 1, two bytes are
        // dropped and "b" is checked next.
        text.remove_prefix(stop - text.data() + 1);
    }
    return true;
}

} // namespace platform
