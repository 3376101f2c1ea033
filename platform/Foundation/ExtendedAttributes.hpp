#pragma once

#include "platform/Foundation/Data.hpp"

#include <filesystem>

namespace platform {

/// The file system's named values on a file. They live in Linux's "user." namespace, which callers never see.
/// Symbolic links are followed. Any thread. Failures are thrown as `NSError`, in `NSPOSIXErrorDomain`.
class PLATFORM_EXPORT ExtendedAttributes {
public:
    ExtendedAttributes() = delete;

    /// Nothing when the attribute, or the file, cannot be found.
    static std::optional<Data> get(const std::filesystem::path& path, std::string_view name);

    /// Creates the attribute or replaces its value.
    static void set(const std::filesystem::path& path, std::string_view name, std::span<const std::byte> value);

    static void remove(const std::filesystem::path& path, std::string_view name);

    /// In the file system's order, without the names that are not UTF-8.
    static std::vector<std::string> list(const std::filesystem::path& path);
};

} // namespace platform
