/*
 * Wraps Linux's extended-attribute calls, adding the "user." prefix on the way in and stripping it
 * on the way out. Reading takes two calls, one with no buffer to learn the size and one to fetch
 * the content. Failures go through checked and become exceptions, except that a failed size query
 * in get means nothing was found.
 */
#include "platform/Foundation/ExtendedAttributes.hpp"

#include "platform/Foundation/POSIXError.hpp"

#include <sys/xattr.h>

#include <cerrno>
#include <sstream>

namespace platform {
namespace {

constexpr std::string_view userNamespace = "user.";

std::string qualified(std::string_view name) {
    return std::string(userNamespace).append(name);
}

// Callers pass the system call's result in the same expression, so errno still belongs to that
// call.
std::size_t checked(ssize_t result) {
    if (result < 0) {
        throw posixError(errno);
    }
    return static_cast<std::size_t>(result);
}

/// The second of two reads. What it reads may have shrunk since the first one told its size.
template <class Buffer>
Buffer readUpTo(std::size_t size, const auto& read) {
    Buffer buffer(size, {});
    // A read of no bytes would only ask for the size again.
    if (size != 0) {
        // Shrinks the buffer to what was really read. If the content has grown since the size was
        // asked, the call fails with ERANGE and that is thrown.
        buffer.resize(checked(read(buffer.data(), size)));
    }
    return buffer;
}

} // namespace

std::optional<Data> ExtendedAttributes::get(const std::filesystem::path& path, std::string_view name) {
    const std::string key = qualified(name);
    const auto read = [&](void* buffer, std::size_t size) { return getxattr(path.c_str(), key.c_str(), buffer, size); };
    const ssize_t size = read(nullptr, 0);
    // Any failure ends here, not only a missing attribute; a failure of the second read is thrown.
    if (size < 0) {
        return std::nullopt;
    }
    return readUpTo<Data>(static_cast<std::size_t>(size), read);
}

void ExtendedAttributes::set(const std::filesystem::path& path, std::string_view name,
                             std::span<const std::byte> value) {
    checked(setxattr(path.c_str(), qualified(name).c_str(), value.data(), value.size(), 0));
}

void ExtendedAttributes::remove(const std::filesystem::path& path, std::string_view name) {
    checked(removexattr(path.c_str(), qualified(name).c_str()));
}

std::vector<std::string> ExtendedAttributes::list(const std::filesystem::path& path) {
    const auto read = [&](char* buffer, std::size_t size) { return listxattr(path.c_str(), buffer, size); };
    // The kernel returns the names one after another, each ended by a zero byte, which is why
    // getline splits at that character.
    std::istringstream keys(readUpTo<std::string>(checked(read(nullptr, 0)), read));
    std::vector<std::string> names;
    for (std::string key; std::getline(keys, key, '\0');) {
        // Other namespaces are left out: "user.note" is listed as "note", while "security.selinux"
        // is skipped.
        if (key.starts_with(userNamespace) && isValidUTF8(key)) {
            names.push_back(key.substr(userNamespace.size()));
        }
    }
    return names;
}

} // namespace platform
