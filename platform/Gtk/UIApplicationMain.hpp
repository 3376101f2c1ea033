#pragma once

#include "platform/UI/HostDelegates.hpp"

namespace platform {

/// Opens the host's window and runs until it is closed. Call it once, from `main`, and return its answer.
///
/// Links among the arguments reach the scene's delegate. When the host is already running, they go to that instance
/// and this one ends.
PLATFORM_EXPORT int UIApplicationMain(int argc, char** argv, HostDelegates delegates);

} // namespace platform
