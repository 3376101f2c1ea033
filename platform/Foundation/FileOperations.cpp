/*
 * Creates files and moves them without replacing anything. A move is first tried as a single
 * rename, and becomes a copy followed by a removal only where the rename cannot be done that way.
 */
#include "platform/Foundation/FileOperations.hpp"

#include "platform/Foundation/POSIXError.hpp"
#include "platform/Runtime/ScopeExit.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

/// The source stays whole, and alone, unless both steps succeed.
void copyAndRemove(const std::filesystem::path& source, const std::filesystem::path& destination) {
    std::error_code error;
    // The status is that of the link itself, so even a link that leads nowhere counts as occupying
    // the destination.
    if (std::filesystem::exists(std::filesystem::symlink_status(destination, error))) {
        throw posixError(EEXIST);
    }
    if (std::filesystem::copy_file(source, destination, error)) {
        std::filesystem::remove(source, error);
    }
    if (!error) {
        return;
    }
    // With `file_exists`, something appeared at the destination after the check above, and it
    // belongs to someone else. After other errors the destination can only hold this function's
    // copy, whole or partial, which is taken away again.
    if (error != std::errc::file_exists) {
        std::error_code ignored;
        std::filesystem::remove(destination, ignored);
    }
    throw posixError(error.value());
}

} // namespace

bool createFile(const std::filesystem::path& path, const FileAttributes& attributes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    const ScopeExit closing([descriptor] { close(descriptor); });
    // The mode given to `open` is narrowed by the umask and ignored for a file that exists, so
    // requested permissions are set separately.
    return !attributes.posixPermissions || fchmod(descriptor, static_cast<mode_t>(*attributes.posixPermissions)) == 0;
}

void moveItem(const std::filesystem::path& source, const std::filesystem::path& destination) {
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    // EINVAL is the answer of a file system that cannot rename without replacing.
    if (errno != EXDEV && errno != EINVAL) {
        throw posixError(errno);
    }
    copyAndRemove(source, destination);
}

} // namespace platform
