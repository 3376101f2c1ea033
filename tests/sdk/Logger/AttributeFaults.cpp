#include "tests/sdk/Logger/AttributeFaults.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) {
    const ssize_t result = syscall(SYS_getxattr, path, name, value, size);
    if (value == nullptr && AttributeFaults::afterSizeQuery) {
        AttributeFaults::afterSizeQuery();
    }
    return result;
}

extern "C" int setxattr(const char* path, const char* name, const void* value, size_t size, int flags) {
    if (AttributeFaults::unsupported) {
        errno = ENOTSUP;
        return -1;
    }
    return static_cast<int>(syscall(SYS_setxattr, path, name, value, size, flags));
}
