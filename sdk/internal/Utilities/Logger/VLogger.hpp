#pragma once

#include "platform/Runtime/FunctionRef.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Utilities/Logger/Misc/CallSite.hpp"
#include "sdk/internal/Utilities/Logger/Misc/LogMessage.hpp"
#include "sdk/internal/Utilities/Logger/Protocols/CustomDebugStringConvertible.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DateFormatter;
class DispatchQueue;
} // namespace platform

namespace vosket {

class VLoggerDestination;
class VLoggerFilter;
class VLoggerLogFormatter;

/// Hands each log call, as one record, to the destinations that accept its level. It formats nothing itself.
///
/// Every member may be called from any thread, and no lock is held while a destination or a message runs. A call that
/// no destination accepts, by its level or by the first filter in force, builds no text and allocates nothing.
class VLogger : public NSObject, public CustomDebugStringConvertible {
public:
    enum class Level { verbose, debug, info, notice, warning, error, severe, alert, emergency, none };

    // Each of these has a header of its own, in the folders beside this file.
    struct Constants;
    struct LogDetails;
    struct Settings;
    class Tag;
    class UserInfo;
    class BaseDestination;
    class QueuedDestination;
    class ConsoleDestination;
    class AppleSystemLogDestination;
    class OSLogDestination;
    class FileDestination;
    class UserInfoFilter;
    class TagFilter;
    class Base64LogFormatter;
    class PrePostFixLogFormatter;

    using Destinations = std::vector<std::shared_ptr<VLoggerDestination>>;
    using Filters = std::vector<std::shared_ptr<VLoggerFilter>>;
    using Formatters = std::vector<std::shared_ptr<VLoggerLogFormatter>>;
    using LevelTexts = std::map<Level, std::string>;
    using NoMessageClosure = std::function<std::optional<std::string>()>;

    /// The user information of a log call, not yet copied: none, a tag's, or any other. Never keep one beyond the call.
    class UserInfoRef {
    public:
        UserInfoRef() : UserInfoRef(nullptr, nullptr) {}
        UserInfoRef(const Tag& tag) : UserInfoRef(&tag, nullptr) {}
        UserInfoRef(const UserInfo& userInfo) : UserInfoRef(nullptr, &userInfo) {}

        UserInfo copy() const;

        /// At most one of them is not null.
        const Tag* tag() const { return tag_; }
        const UserInfo* userInfo() const { return userInfo_; }

    private:
        UserInfoRef(const Tag* tag, const UserInfo* userInfo) : tag_(tag), userInfo_(userInfo) {}

        const Tag* tag_;
        const UserInfo* userInfo_;
    };

    /// The log calls of one level:
    ///
    ///     logger.debug(tag);                                    // traces the calling function
    ///     logger.info("fixed text", tag);
    ///     logger.error([&] { return "text " + built; }, tag);   // built only when a destination wants it
    struct LevelMethod {
        void operator()(UserInfoRef userInfo = {}, const CallSite& site = {}) const;
        void operator()(LogMessage message, UserInfoRef userInfo = {}, const CallSite& site = {}) const;

        const VLogger& logger;
        Level level;
    };

    /// `execution` at one level: `logger.debugExecution([] { … })`.
    struct LevelExecution {
        void operator()(FunctionRef<void()> closure) const { logger.execution(level, closure); }

        const VLogger& logger;
        Level level;
    };

    const LevelMethod verbose{*this, Level::verbose};
    const LevelMethod debug{*this, Level::debug};
    const LevelMethod info{*this, Level::info};
    const LevelMethod notice{*this, Level::notice};
    const LevelMethod warning{*this, Level::warning};
    const LevelMethod error{*this, Level::error};
    const LevelMethod severe{*this, Level::severe};
    const LevelMethod alert{*this, Level::alert};
    const LevelMethod emergency{*this, Level::emergency};

    const LevelExecution verboseExecution{*this, Level::verbose};
    const LevelExecution debugExecution{*this, Level::debug};
    const LevelExecution infoExecution{*this, Level::info};
    const LevelExecution noticeExecution{*this, Level::notice};
    const LevelExecution warningExecution{*this, Level::warning};
    const LevelExecution errorExecution{*this, Level::error};
    const LevelExecution severeExecution{*this, Level::severe};
    const LevelExecution alertExecution{*this, Level::alert};
    const LevelExecution emergencyExecution{*this, Level::emergency};

    VLogger();
    explicit VLogger(Settings settings);
    ~VLogger() override;

    /// A serial queue that destinations may share.
    static const DispatchQueue& logQueue();

    std::string identifier() const;
    void setIdentifier(std::string identifier);

    /// The master switch. It is off at first.
    bool activeLogger() const;
    void setActiveLogger(bool active);

    Level outputLevel() const;
    /// Also sets the level of every listed destination; theirs is the one that a log call is tested against.
    void setOutputLevel(Level level);
    bool isEnabledFor(Level level) const;
    /// Whether a line of that level and user information would reach a destination now.
    bool wouldLog(Level level, UserInfoRef userInfo = {}) const;

    /// Supplies the message of a function trace.
    NoMessageClosure noMessageClosure() const;
    void setNoMessageClosure(NoMessageClosure closure);

    // What a destination falls back on when it has none of its own.
    LevelTexts levelDescriptions() const;
    void setLevelDescriptions(LevelTexts descriptions);
    std::optional<Formatters> formatters() const;
    void setFormatters(std::optional<Formatters> formatters);
    std::optional<Filters> filters() const;
    void setFilters(std::optional<Filters> filters);
    /// The first of them, or null. It copies no list.
    std::shared_ptr<VLoggerFilter> firstFilter() const;

    /// Never null: setting null brings the shared default back.
    std::shared_ptr<const DateFormatter> dateFormatter() const;
    void setDateFormatter(std::shared_ptr<const DateFormatter> formatter);

    Destinations destinations() const;
    /// Replaces the list as it is; no destination's owner changes.
    void setDestinations(Destinations destinations);

    /// Null when none is listed under the identifier.
    std::shared_ptr<VLoggerDestination> destination(std::string_view identifier) const;

    /// Takes the destination from its former owner and lists it last. False when its identifier is listed already.
    bool add(const std::shared_ptr<VLoggerDestination>& destination);

    /// Also drops every other listed destination that has no owner. False when it is not this logger's.
    bool remove(const std::shared_ptr<VLoggerDestination>& destination);
    bool removeDestinationWithIdentifier(std::string_view identifier);

    void logln(Level level, LogMessage message, UserInfoRef userInfo = {}, const CallSite& site = {}) const;

    /// A message of the logger's own. From `error` up, it does not go back to the destination that reports it.
    void _logln(std::string message, Level level = Level::debug, const VLoggerDestination* source = nullptr) const;

    /// Writes the SDK's and the logger's versions, once per destination, whether or not the logger is active.
    void logAppDetails(VLoggerDestination* selectedDestination = nullptr) const;

    /// Runs the closure at once if the logger is active and enabled for the level.
    void execution(Level level, FunctionRef<void()> closure) const;

    std::string debugDescription() const override;

protected:
    void init() override;

private:
    struct State;

    /// Whether a destination takes a line of that level and user information.
    static auto acceptor(Level level, UserInfoRef userInfo);

    std::unique_ptr<State> state_;
};

} // namespace vosket
