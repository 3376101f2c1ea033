#pragma once

#include "platform/Runtime/Export.hpp"

#include <filesystem>
#include <optional>

namespace platform {

struct FileAttributes {
    /// Without them, a new file is readable by the user alone.
    std::optional<std::filesystem::perms> posixPermissions;
};

/// Makes an empty file, or empties the one that is there. False on failure.
PLATFORM_EXPORT bool createFile(const std::filesystem::path& path, const FileAttributes& attributes = {});

/// Also from one file system to another. It never replaces what is at the destination. Throws `NSError`.
PLATFORM_EXPORT void moveItem(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace platform
