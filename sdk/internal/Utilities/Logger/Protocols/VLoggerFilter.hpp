#pragma once

#include "sdk/internal/Utilities/Logger/VLogger.hpp"

namespace vosket {

/// Decides whether a line is written. It is asked on a destination's queue, or on the logging thread.
class VLoggerFilter : public CustomDebugStringConvertible {
public:
    /// True drops the line.
    virtual bool shouldExclude(VLogger::LogDetails& logDetails, std::string& message) = 0;

    /// True when it drops every line with this user information, whatever else the line holds. The logger asks it
    /// before it builds the line, so it must not allocate.
    virtual bool rulesOut(const VLogger::UserInfoRef& /*userInfo*/) const { return false; }
};

} // namespace vosket
