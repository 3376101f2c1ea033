/*
 * Splits a URL into its parts with GLib, and converts text to and from percent escapes. splitURL
 * checks the characters and escapes itself before GLib divides the text, and its parts stay
 * escaped. They can then go to percentDecoded, which needs whole escapes, as that check ensures.
 * percentEncoded goes the other way and takes from its caller the delimiters to leave alone.
 */
#include "platform/Foundation/detail/URLSyntax.hpp"

#include "platform/Runtime/detail/GLibOwners.hpp"

#include <algorithm>

namespace platform {
namespace {

bool isUnreservedOr(std::string_view others, char character) {
    constexpr std::string_view marks = "-._~";
    return g_ascii_isalnum(character) || marks.find(character) != marks.npos || others.find(character) != others.npos;
}

/// GLib lets more through than a URL may hold.
bool hasOnlyURLCharacters(std::string_view text) {
    for (std::size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        // Two digits must follow, so "%4" fails: at is 0, and 0 + 2 reaches the size of 2.
        if (at + 2 >= text.size() || !g_ascii_isxdigit(text[at + 1]) || !g_ascii_isxdigit(text[at + 2])) {
            return false;
        }
    }
    return std::ranges::count(text, '#') <= 1 &&
           std::ranges::all_of(text, [](char character) { return isUnreservedOr("!$&'()*+,;=:@/?#[]%", character); });
}

std::optional<std::string> takeOptional(char* text) {
    return text != nullptr ? std::optional(takeString(text)) : std::nullopt;
}

} // namespace

std::optional<URLParts> splitURL(const std::string& text) {
    char* scheme = nullptr;
    char* host = nullptr;
    int port = -1;
    char* path = nullptr;
    char* query = nullptr;
    char* fragment = nullptr;
    // The character check also refuses a zero byte, so c_str() shows GLib the whole text.
    if (text.empty() || !hasOnlyURLCharacters(text) ||
        !g_uri_split(text.c_str(), G_URI_FLAGS_ENCODED, &scheme, nullptr, &host, &port, &path, &query, &fragment,
                     nullptr)) {
        return std::nullopt;
    }
    return URLParts{.scheme = takeOptional(scheme),
                    .host = takeOptional(host),
                    .port = port >= 0 ? std::optional(port) : std::nullopt,
                    .path = takeString(path),
                    .query = takeOptional(query),
                    .fragment = takeOptional(fragment)};
}

/// GLib's own would let a zero byte through.
std::string percentEncoded(std::string_view text, std::string_view kept) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (isUnreservedOr(kept, character)) {
            encoded += character;
        } else {
            // A plain char may be negative and would index outside digits. The byte 0xC3 is 195,
            // so 195 / 16 = 12 and 195 % 16 = 3 give "%C3".
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

std::string percentDecoded(std::string_view text) {
    if (text.find('%') == text.npos) {
        return std::string(text);
    }
    const Owned<GBytes, g_bytes_unref> bytes(
        g_uri_unescape_bytes(text.data(), static_cast<gssize>(text.size()), nullptr, nullptr));
    // The size is passed along because "%00" decodes to a zero byte, which would end a C string
    // early.
    return {static_cast<const char*>(g_bytes_get_data(bytes.get(), nullptr)), g_bytes_get_size(bytes.get())};
}

} // namespace platform
