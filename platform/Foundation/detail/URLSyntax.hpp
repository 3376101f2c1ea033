#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The parts of a URL, with their escapes.
struct URLParts {
    std::optional<std::string> scheme;
    std::optional<std::string> host;
    std::optional<int> port;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

/// Nothing when the text is not a well-formed URL.
std::optional<URLParts> splitURL(const std::string& text);

/// What a path may hold besides the unreserved characters.
inline constexpr std::string_view pathDelimiters = "!$&'()*+,;=:@/";

/// The same for a query or a fragment.
inline constexpr std::string_view queryDelimiters = "!$&'()*+,;=:@/?";

/// Escapes every byte but the unreserved characters and those given.
std::string percentEncoded(std::string_view text, std::string_view kept = {});

/// The escapes must be whole, as they are in the parts of a well-formed URL.
std::string percentDecoded(std::string_view text);

} // namespace platform
