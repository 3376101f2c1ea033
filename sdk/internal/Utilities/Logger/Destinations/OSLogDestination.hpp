#pragma once

#include "platform/Foundation/OSLog.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/QueuedDestination.hpp"

namespace vosket {

/// Writes each line to the machine's system log, always on the logging thread: it never uses its queue.
class VLogger::OSLogDestination : public QueuedDestination {
public:
    using QueuedDestination::QueuedDestination;

    /// The default handle until another is set.
    OSLog log() const { return log_.copy(); }
    void setLog(OSLog log) { log_.exchange(std::move(log)); }

    void output(const LogDetails& logDetails, std::string message) override;

private:
    Synchronized<OSLog> log_;
};

/// A notice goes out as an error and a warning as information. Readers of the log may filter on that.
OSLogType osLogType(VLogger::Level level);

} // namespace vosket
