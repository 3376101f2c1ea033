#include "sdk/internal/Utilities/Logger/Destinations/OSLogDestination.hpp"

namespace vosket {

void VLogger::OSLogDestination::output(const LogDetails& logDetails, std::string message) {
    LogDetails details = logDetails;
    if (shouldExclude(details, message)) {
        return;
    }
    applyFormatters(details, message);
    os_log(log(), osLogType(details.level), message);
}

OSLogType osLogType(VLogger::Level level) {
    using enum VLogger::Level;
    switch (level) {
    case verbose:
    case debug:
        return OSLogType::debug;
    case info:
    case warning:
        return OSLogType::info;
    case notice:
    case error:
    case severe:
    case alert:
    case emergency:
        return OSLogType::error;
    case none:
        break;
    }
    return OSLogType::default_;
}

} // namespace vosket
