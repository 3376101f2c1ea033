#include "platform/Foundation/OSLog.hpp"

#include <syslog.h>

namespace platform {
namespace {

int priorityOf(OSLogType type) {
    switch (type) {
    case OSLogType::debug:
        return LOG_DEBUG;
    case OSLogType::info:
        return LOG_INFO;
    case OSLogType::error:
        return LOG_ERR;
    case OSLogType::default_:
        break;
    }
    return LOG_NOTICE;
}

} // namespace

void os_log(const OSLog& log, OSLogType type, std::string_view message) {
    std::string line = log == OSLog() ? "" : '[' + log.subsystem + ':' + log.category + "] ";
    syslog(priorityOf(type), "%s", line.append(message).c_str());
}

} // namespace platform
