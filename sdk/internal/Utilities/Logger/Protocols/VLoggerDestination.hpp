#pragma once

#include "sdk/internal/Utilities/Logger/VLogger.hpp"

namespace vosket {

/// Where log lines go. Every member may be called from any thread.
class VLoggerDestination : public CustomDebugStringConvertible {
public:
    /// The logger that lists this destination, or null. It is held weakly.
    virtual std::shared_ptr<VLogger> owner() const = 0;
    virtual void setOwner(const std::shared_ptr<VLogger>& owner) = 0;

    virtual std::string identifier() const = 0;
    virtual void setIdentifier(std::string identifier) = 0;

    virtual VLogger::Level outputLevel() const = 0;
    virtual void setOutputLevel(VLogger::Level level) = 0;

    virtual bool haveLoggedAppDetails() const = 0;
    virtual void setHaveLoggedAppDetails(bool haveLogged) = 0;

    // Without a list of its own, a destination uses its owner's. An empty list counts as one.
    virtual std::optional<VLogger::Formatters> formatters() const = 0;
    virtual void setFormatters(std::optional<VLogger::Formatters> formatters) = 0;
    virtual std::optional<VLogger::Filters> filters() const = 0;
    virtual void setFilters(std::optional<VLogger::Filters> filters) = 0;

    /// Writes a log call.
    virtual void process(const VLogger::LogDetails& logDetails) = 0;

    /// Writes a message of the logger's own, in a shorter line.
    virtual void processInternal(const VLogger::LogDetails& logDetails) = 0;

    virtual bool isEnabledFor(VLogger::Level level) const = 0;

    /// True when the first filter in force drops every line with this user information. The logger then builds no line
    /// for this destination. Since a filter may change the record for those after it, only the first is asked.
    virtual bool rulesOut(const VLogger::UserInfoRef& userInfo) const = 0;

    /// True when a filter drops the line.
    virtual bool shouldExclude(VLogger::LogDetails& logDetails, std::string& message) const = 0;
    virtual void applyFormatters(VLogger::LogDetails& logDetails, std::string& message) const = 0;
};

} // namespace vosket
