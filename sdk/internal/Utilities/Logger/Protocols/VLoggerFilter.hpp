#pragma once

#include "sdk/internal/Utilities/Logger/VLogger.hpp"

namespace vosket {

/// Decides whether a line is written. It is asked on a destination's queue, or on the logging thread.
class VLoggerFilter : public CustomDebugStringConvertible {
public:
    /// True drops the line.
    virtual bool shouldExclude(VLogger::LogDetails& logDetails, std::string& message) = 0;
};

} // namespace vosket
