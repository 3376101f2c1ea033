#pragma once

#include "sdk/internal/Utilities/Logger/VLogger.hpp"

namespace vosket {

/// Rewrites a line that the filters have let through. It runs on a destination's queue, or on the logging thread.
class VLoggerLogFormatter : public CustomDebugStringConvertible {
public:
    /// Changes the line in place, and answers it.
    virtual const std::string& format(VLogger::LogDetails& logDetails, std::string& message) = 0;
};

} // namespace vosket
