#include "sdk/internal/Utilities/DataProtector/VPThreadMutexLock.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

namespace {

void requireSuccess(int result, std::string_view failure) {
    if (result != 0) {
        fatalError(failure);
    }
}

} // namespace

ErrorCheckingMutex::ErrorCheckingMutex() {
    pthread_mutexattr_t attributes{};
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ERRORCHECK);
    requireSuccess(pthread_mutex_init(&mutex_, &attributes), "Failed to create pthread_mutex");
    pthread_mutexattr_destroy(&attributes);
}

ErrorCheckingMutex::~ErrorCheckingMutex() {
    requireSuccess(pthread_mutex_destroy(&mutex_), "Failed to destroy pthread_mutex");
}

void ErrorCheckingMutex::lock() {
    requireSuccess(pthread_mutex_lock(&mutex_), "Failed to lock pthread_mutex");
}

void ErrorCheckingMutex::unlock() {
    requireSuccess(pthread_mutex_unlock(&mutex_), "Failed to unlock pthread_mutex");
}

} // namespace vosket
