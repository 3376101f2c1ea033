#include "platform/Foundation/ProcessInfo.hpp"

#include <unistd.h>

namespace platform {

int ProcessInfo::processIdentifier() {
    return getpid();
}

} // namespace platform
