#pragma once

#include "platform/Runtime/Export.hpp"

#include <cstddef>
#include <filesystem>
#include <span>

namespace platform {

/// A file that is open for writing until the handle is destroyed. Writes are not buffered. One thread at a time.
///
/// Its operations raise `NSException` when they fail.
class PLATFORM_EXPORT FileHandle {
public:
    /// Opens an existing file at its start, and leaves its contents. Throws `NSError`.
    explicit FileHandle(const std::filesystem::path& path);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    void seekToEndOfFile();
    void write(std::span<const std::byte> bytes);

    /// Forces what was written to storage.
    void synchronizeFile();

private:
    int descriptor_;
};

} // namespace platform
