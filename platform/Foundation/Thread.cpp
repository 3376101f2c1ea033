#include "platform/Foundation/Thread.hpp"

#include "platform/Dispatch/detail/WorkerPool.hpp"

#include <pthread.h>

#include <array>
#include <fstream>

namespace platform {

std::string Thread::currentName() {
    std::array<char, 16> name{};
    if (WorkerPool::isWorkerThread() || pthread_getname_np(pthread_self(), name.data(), name.size()) != 0) {
        return {};
    }
    // A thread that nobody has named inherits the name of the process.
    std::string processName;
    std::getline(std::ifstream("/proc/self/comm"), processName);
    return processName != name.data() ? name.data() : "";
}

const void* Thread::currentIdentity() {
    thread_local char identity = 0;
    return &identity;
}

} // namespace platform
