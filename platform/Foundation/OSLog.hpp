#pragma once

#include "platform/Runtime/Export.hpp"

#include <string>
#include <string_view>

namespace platform {

/// Becomes the message's priority; `default_` is the system log's "notice".
enum class OSLogType { default_, debug, info, error };

/// Says where in a program the messages come from. The default handle says nothing.
struct OSLog {
    std::string subsystem;
    std::string category;

    bool operator==(const OSLog&) const = default;
};

/// Writes to the machine's system log, after "[subsystem:category] " unless the handle is the default one. The
/// program's name and facility there are the host's to choose, with `openlog`. Any thread.
PLATFORM_EXPORT void os_log(const OSLog& log, OSLogType type, std::string_view message);

} // namespace platform
