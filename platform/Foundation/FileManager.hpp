#pragma once

#include "platform/Foundation/Data.hpp"

#include <filesystem>

namespace platform {

/// Files and the host's own folders. Any thread. Failures are thrown as `NSError`.
class PLATFORM_EXPORT FileManager {
public:
    FileManager() = delete;

    // The host's folders lie under the XDG base folders, by its bundle identifier. Asking does not create them.
    static std::filesystem::path documentsDirectory();
    static std::filesystem::path applicationSupportDirectory();
    static std::filesystem::path cachesDirectory();
    static std::filesystem::path preferencesDirectory();

    /// Whether a file or a folder is there. It does not throw.
    static bool fileExists(const std::filesystem::path& path);

    /// With any folders missing above it. What it creates, only the user may enter.
    static void createDirectory(const std::filesystem::path& path);

    static Data read(const std::filesystem::path& path);

    /// Writes the sibling "NAME.partial", syncs it and renames it, so a failure leaves the old contents whole. Writers
    /// in one folder, in this process or another, take turns, so at most that one sibling is ever there; one that a
    /// killed writer left is reused by the next write. What stands at that name and is not such a file is replaced;
    /// nothing else beside the file is touched. It never blocks on what it finds there. Only the user may read the
    /// file.
    static void writeAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);
};

} // namespace platform
