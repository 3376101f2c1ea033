#pragma once

#include "sdk/internal/Utilities/DataProtector/ExclusiveLock.hpp"

#include <pthread.h>

namespace vosket {

/// A POSIX mutex that stops the process when a call fails: when its holder locks it again, for one.
class ErrorCheckingMutex {
public:
    ErrorCheckingMutex();
    ErrorCheckingMutex(const ErrorCheckingMutex&) = delete;
    ErrorCheckingMutex& operator=(const ErrorCheckingMutex&) = delete;
    ~ErrorCheckingMutex();

    void lock();
    void unlock();

private:
    pthread_mutex_t mutex_{};
};

class VPThreadMutexLock : public ExclusiveLock<ErrorCheckingMutex> {};

} // namespace vosket
