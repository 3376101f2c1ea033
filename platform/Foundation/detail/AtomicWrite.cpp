#include "platform/Foundation/detail/AtomicWrite.hpp"

#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/POSIXError.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr mode_t privateFile = S_IRUSR | S_IWUSR;

[[noreturn]] void failAt(const std::filesystem::path& path, int code) {
    throw NSError(std::string(NSPOSIXErrorDomain), code, path.string() + ": " + std::generic_category().message(code));
}

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (number_ >= 0) {
            ::close(number_);
        }
    }

    int get() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

private:
    int number_;
};

/// Writers of the files in one folder take turns under the folder's lock. The folder is the one thing beside the file
/// that is surely what it seems, and it stays when its entries are replaced. The lock ends with the process that holds
/// it, so a killed writer holds up no one. A folder that cannot be opened, or a file system without locks, still takes
/// the write of a writer that is alone.
class FolderTurn {
public:
    explicit FolderTurn(const std::filesystem::path& folder)
        : descriptor_(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!descriptor_.isOpen()) {
            return;
        }
        int locked = 0;
        do {
            locked = flock(descriptor_.get(), LOCK_EX);
        } while (locked != 0 && errno == EINTR);
    }

    /// Makes a rename in the folder last. A folder that cannot be synced still holds the renamed file; only its
    /// durability is less certain.
    void sync() const {
        if (descriptor_.isOpen()) {
            fsync(descriptor_.get());
        }
    }

private:
    Descriptor descriptor_;
};

/// What a killed writer of this file left: a regular file of the user that has no other name.
bool isWritersOwn(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
           status.st_nlink == 1;
}

/// Opening blocks on no FIFO and follows no link. Whatever else stands at the name is not the writer's, and writing
/// into it would write into another file, or fail for good: it goes, and a file of the writer's own takes its place. A
/// folder goes only when it is empty.
Descriptor openTemporary(const std::filesystem::path& temporary) {
    constexpr int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Descriptor found(open(temporary.c_str(), flags, privateFile));
    if (found.isOpen() && isWritersOwn(found.get())) {
        return found;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    Descriptor fresh(open(temporary.c_str(), flags | O_EXCL, privateFile));
    if (!fresh.isOpen()) {
        failAt(temporary, errno);
    }
    return fresh;
}

void writeAll(int descriptor, std::span<const std::byte> bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            failAt(path, written < 0 ? errno : ENOSPC);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void fillAndRename(int descriptor, const std::filesystem::path& temporary, const std::filesystem::path& file,
                   std::span<const std::byte> bytes) {
    if (ftruncate(descriptor, 0) != 0 || fchmod(descriptor, privateFile) != 0) {
        failAt(temporary, errno);
    }
    writeAll(descriptor, bytes, temporary);
    if (fsync(descriptor) != 0) {
        failAt(temporary, errno);
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        failAt(file, errno);
    }
}

std::filesystem::path temporarySibling(const std::filesystem::path& file) {
    std::filesystem::path sibling = file;
    sibling += ".partial";
    return sibling;
}

} // namespace

void replaceFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes) {
    const FolderTurn turn(file.parent_path());
    const std::filesystem::path temporary = temporarySibling(file);
    const Descriptor descriptor = openTemporary(temporary);
    try {
        fillAndRename(descriptor.get(), temporary, file, bytes);
    } catch (const NSError&) {
        // During the turn, the name is still this writer's file.
        ::unlink(temporary.c_str());
        throw;
    }
    turn.sync();
}

} // namespace platform
