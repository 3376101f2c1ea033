#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

    /// Writes a file below the folder, with any folders on the way, and answers its path.
    std::filesystem::path write(const std::filesystem::path& relativePath, std::string_view contents) const;

private:
    std::filesystem::path path_;
    /// A forked child that exits leaves the folder to its parent.
    pid_t owner_ = getpid();
};

/// Empty when the file cannot be read.
std::string contentsOf(const std::filesystem::path& file);

} // namespace support
