#pragma once

#include "platform/Runtime/Export.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A well-formed URL, absolute or relative. It keeps its text exactly.
class PLATFORM_EXPORT URL {
public:
    /// Nothing for the empty text, a broken escape, and characters that a URL cannot hold, such as a space.
    static std::optional<URL> fromString(std::string_view text);

    static URL fileURL(const std::filesystem::path& path);

    const std::string& absoluteString() const { return text_; }

    /// In lower case; empty when the URL has none.
    std::string scheme() const;
    std::optional<std::string> host() const;
    std::optional<int> port() const;

    /// The scheme, host and port as a browser writes `location.origin`: in lower case, with an IPv6 host in brackets
    /// and without the scheme's default port. Nothing for a URL without a host.
    std::optional<std::string> origin() const;

    /// Without its escapes; for a file URL, the file's path.
    std::string path() const;

    URL appendingPathComponent(std::string_view component) const;
    URL appendingPathExtension(std::string_view extension) const;

    bool operator==(const URL&) const = default;

private:
    explicit URL(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

/// The characters that stay as they are when a text is percent-encoded.
enum class URLCharacters {
    /// Letters, digits and "-._~".
    unreserved,
    /// All that a query may hold, its separators "&", "=" and "+" among them.
    queryAllowed,
};

PLATFORM_EXPORT std::string addingPercentEncoding(std::string_view text, URLCharacters allowed);

} // namespace platform
