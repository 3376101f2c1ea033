/*
 * Owns one write-only descriptor from construction to destruction; the constructor reports a
 * failed system call as an `NSError`, the later operations as an `NSException`.
 */
#include "platform/Foundation/FileHandle.hpp"

#include "platform/Foundation/NSException.hpp"
#include "platform/Foundation/POSIXError.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Reads errno, so it has to be called straight after the failed call, before anything else can
// overwrite it.
[[noreturn]] void raiseLastError() {
    const NSError error = posixError(errno);
    throw NSException("NSFileHandleOperationException", error.localizedDescription());
}

} // namespace

FileHandle::FileHandle(const std::filesystem::path& path) : descriptor_(open(path.c_str(), O_WRONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) {
        throw posixError(errno);
    }
}

FileHandle::~FileHandle() {
    close(descriptor_);
}

void FileHandle::seekToEndOfFile() {
    if (lseek(descriptor_, 0, SEEK_END) < 0) {
        raiseLastError();
    }
}

void FileHandle::write(std::span<const std::byte> bytes) {
    // The kernel may take fewer bytes than offered: if 4096 of 10000 go out, the next call offers
    // the other 5904. A call that a signal interrupts is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            raiseLastError();
        }
    }
}

void FileHandle::synchronizeFile() {
    // EINVAL is the answer of a pipe or a device, which has nothing to store.
    if (fsync(descriptor_) != 0 && errno != EINVAL) {
        raiseLastError();
    }
}

} // namespace platform
