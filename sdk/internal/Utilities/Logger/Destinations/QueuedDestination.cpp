#include "sdk/internal/Utilities/Logger/Destinations/QueuedDestination.hpp"

#include "platform/Runtime/Diagnostics.hpp"

namespace vosket {

void VLogger::QueuedDestination::output(const LogDetails& logDetails, std::string message) {
    const auto queue = logQueue();
    if (!queue) {
        outputNow(logDetails, std::move(message));
        return;
    }
    // The line keeps the logger alive too, since the logger's filters and formatters may have to judge it.
    queue->async([self = strong(this), logger = owner(), details = logDetails, line = std::move(message)]() mutable {
        self->outputNow(std::move(details), std::move(line));
    });
}

void VLogger::QueuedDestination::outputNow(LogDetails logDetails, std::string message) {
    if (shouldExclude(logDetails, message)) {
        return;
    }
    applyFormatters(logDetails, message);
    write(message);
}

void VLogger::QueuedDestination::write(const std::string&) {
    fatalError("Must override this");
}

} // namespace vosket
