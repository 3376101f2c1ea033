#pragma once

#include "platform/Foundation/Date.hpp"
#include "sdk/internal/Utilities/Logger/Misc/UserInfo.hpp"

#include <cstdint>
#include <string>

namespace vosket {

/// One log call, on its way from the logger to the destinations.
struct VLogger::LogDetails {
    /// A message of the logger's own: it has no source, and carries the internal mark.
    static LogDetails internal(Level level, std::string message, Date date = Date::clock::now());

    Level level = Level::debug;
    Date date;
    std::string message;
    std::string functionName;
    std::string fileName;
    std::int64_t lineNumber = 0;
    UserInfo userInfo;
};

} // namespace vosket
