/*
 * Wraps GLib's Base64 functions and puts a strict check in front of decoding, because GLib's
 * decoder skips characters it does not know instead of failing.
 */
#include "platform/Foundation/Base64.hpp"

#include "platform/Runtime/detail/GLibOwners.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Padding stands only at the end of the last group, for one or two characters.
bool isWellFormed(std::string_view groups) {
    // "QQ==" leaves the digits "QQ" and two padding characters, which passes; "Q===" has three and
    // fails. In "QQ==QQ==" the inner padding stays among the digits and is refused there. Empty
    // text passes and decodes to no bytes.
    const std::string_view digits = groups.substr(0, groups.find_last_not_of('=') + 1);
    return groups.size() % 4 == 0 && groups.size() - digits.size() <= 2 &&
           digits.find_first_not_of(alphabet) == std::string_view::npos;
}

} // namespace

std::string base64EncodedString(std::span<const std::byte> bytes) {
    return takeString(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
}

std::optional<Data> base64DecodedData(std::string_view text) {
    std::string groups(text);
    std::erase_if(groups, [](char character) { return g_ascii_isspace(character); });
    if (!isWellFormed(groups)) {
        return std::nullopt;
    }
    gsize size = 0;
    const Owned<guchar, g_free> bytes(g_base64_decode(groups.c_str(), &size));
    return Data(reinterpret_cast<const std::byte*>(bytes.get()),
                reinterpret_cast<const std::byte*>(bytes.get()) + size);
}

} // namespace platform
