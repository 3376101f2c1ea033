#include "platform/Foundation/detail/AtomicWrite.hpp"

#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/POSIXError.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <set>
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

private:
    int number_;
};

bool isSameFile(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

/// The sibling, open and locked. Whoever held the lock before may have renamed it meanwhile, or removed it; then the
/// name stands for another file, or none, and the turn is tried again.
Descriptor lockTemporary(const std::filesystem::path& temporary) {
    while (true) {
        Descriptor descriptor(open(temporary.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, privateFile));
        if (descriptor.get() < 0) {
            failAt(temporary, errno);
        }
        int locked = 0;
        do {
            locked = flock(descriptor.get(), LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        // A file system without locks still takes the write of a writer that is alone.
        if (locked != 0 || isSameFile(descriptor.get(), temporary)) {
            return descriptor;
        }
    }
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

void syncFolder(const std::filesystem::path& folder) {
    const Descriptor descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be synced still holds the renamed file; only its durability is less certain.
    if (descriptor.get() >= 0) {
        fsync(descriptor.get());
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

/// Earlier releases wrote through a sibling "NAME.XXXXXX" of random letters and digits, private to the user, and left
/// it behind when they were killed. Such a file is no one's but the writer's, which is gone.
bool isEarlierTemporary(const std::filesystem::directory_entry& entry, const std::string& prefix) {
    const std::string name = entry.path().filename();
    constexpr std::size_t randomPart = 6;
    if (name.size() != prefix.size() + randomPart || !name.starts_with(prefix) ||
        !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](unsigned char character) { return std::isalnum(character) != 0; })) {
        return false;
    }
    struct stat status {};
    return lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & 07777) == privateFile;
}

/// Once in each process for each file.
void removeEarlierTemporaries(const std::filesystem::path& file) {
    static Immortal<Synchronized<std::set<std::filesystem::path>>> cleaned;
    if (!cleaned->lock()->insert(file).second) {
        return;
    }
    const std::string prefix = file.filename().string() + '.';
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (isEarlierTemporary(*entry, prefix)) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

std::filesystem::path temporarySibling(const std::filesystem::path& file) {
    std::filesystem::path sibling = file;
    sibling += ".partial";
    return sibling;
}

} // namespace

void replaceFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes) {
    const std::filesystem::path temporary = temporarySibling(file);
    const Descriptor descriptor = lockTemporary(temporary);
    try {
        fillAndRename(descriptor.get(), temporary, file, bytes);
    } catch (const NSError&) {
        // The lock is still held, so the name is still this writer's file.
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(file.parent_path());
    removeEarlierTemporaries(file);
}

} // namespace platform
