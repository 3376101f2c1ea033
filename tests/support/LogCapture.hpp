#pragma once

#include "sdk/internal/MobileSDKLogger.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct LogRecord {
    vosket::VLogger::Level level;
    /// The tag's name; empty when the call had none, or several.
    std::string tag;
    /// Empty for a function trace.
    std::string message;
    std::string functionName;

    bool operator==(const LogRecord&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const LogRecord& record);

/// Activates a logger and records all that is logged, at any level, under any tag and on any thread, while it lives.
/// A record is there as soon as its log call returns.
class LogCapture {
public:
    using Level = vosket::VLogger::Level;

    explicit LogCapture(vosket::VLogger& logger = vosket::v_logger());
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<LogRecord> records() const;

    /// The messages in order, without the function traces.
    std::vector<std::string> messages() const;
    std::vector<std::string> messages(const vosket::Tag& tag) const;
    std::vector<std::string> messages(Level level, const vosket::Tag& tag) const;

    /// Whether exactly this message was logged.
    bool contains(Level level, const vosket::Tag& tag, std::string_view message) const;

    void clear();

private:
    class Destination;

    std::shared_ptr<vosket::VLogger> logger_;
    std::shared_ptr<Destination> destination_;
    bool wasActive_;
};

} // namespace support
