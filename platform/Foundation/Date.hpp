#pragma once

#include "platform/Runtime/Export.hpp"

#include <chrono>
#include <string>

namespace platform {

using Date = std::chrono::system_clock::time_point;

/// Writes dates in local time. It never changes, so threads may share one.
class PLATFORM_EXPORT DateFormatter {
public:
    /// The fields are yyyy, MM, dd, HH, mm, ss and SSS; all else stands for itself.
    explicit DateFormatter(std::string dateFormat) : dateFormat_(std::move(dateFormat)) {}

    std::string string(Date date) const;

private:
    std::string dateFormat_;
};

} // namespace platform
