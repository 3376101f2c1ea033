#pragma once

#include "sdk/internal/Utilities/Logger/Misc/Tag.hpp"
#include "sdk/internal/Utilities/Logger/VLogger.hpp"

namespace vosket {

using Tag = VLogger::Tag;

/// The logger of the whole SDK, with console destinations for the global and the general tag. The first call builds it
/// and prints the SDK's version; it writes nothing more until the manager activates it. Any thread.
VLogger& v_logger();

enum class DeallocationLine {
    /// At debug level, with "📢 " in front.
    standard,
    /// At verbose level, with "📢 " in front.
    verbose,
    /// At debug level, with nothing in front.
    plain,
};

/// For destructors: logs, under the dealloc tag, that an object of the most derived class was deallocated.
void logDeallocation(const NSObject& object, DeallocationLine line = DeallocationLine::standard,
                     const CallSite& site = {});

} // namespace vosket
