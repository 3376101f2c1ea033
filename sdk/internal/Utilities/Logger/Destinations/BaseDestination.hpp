#pragma once

#include "platform/Runtime/Synchronized.hpp"
#include "sdk/internal/Utilities/Logger/Misc/LogDetails.hpp"
#include "sdk/internal/Utilities/Logger/Protocols/VLoggerDestination.hpp"

#include <atomic>

namespace vosket {

/// Holds a destination's settings and lays its lines out; a subclass writes them. With the default settings:
///
///     2024-05-01 10:20:30.123 [Debug] [Panel.cpp:42] layout > ready
///
/// Without an owner it writes nothing. Any setting may be changed while other threads log.
class VLogger::BaseDestination : public NSObject, public VLoggerDestination {
public:
    struct Settings {
        std::shared_ptr<VLogger> owner;
        std::string identifier;
        Level outputLevel = Level::debug;
        bool haveLoggedAppDetails = false;
        std::optional<Formatters> formatters;
        std::optional<Filters> filters;
        /// The logger's identifier, not the destination's.
        bool showLogIdentifier = false;
        bool showFunctionName = true;
        bool showThreadName = false;
        bool showFileName = true;
        bool showLineNumber = true;
        bool showLevel = true;
        bool showDate = true;
        LevelTexts levelDescriptions;
    };

    explicit BaseDestination(Settings settings);

    std::shared_ptr<VLogger> owner() const override { return owner_.lock()->lock(); }
    void setOwner(const std::shared_ptr<VLogger>& owner) override { owner_.exchange(owner); }

    std::string identifier() const override { return identifier_.copy(); }
    void setIdentifier(std::string identifier) override { identifier_.exchange(std::move(identifier)); }

    Level outputLevel() const override { return outputLevel_; }
    void setOutputLevel(Level level) override { outputLevel_ = level; }

    bool haveLoggedAppDetails() const override { return haveLoggedAppDetails_; }
    void setHaveLoggedAppDetails(bool haveLogged) override { haveLoggedAppDetails_ = haveLogged; }

    std::optional<Formatters> formatters() const override { return formatters_.copy(); }
    void setFormatters(std::optional<Formatters> formatters) override { formatters_.exchange(std::move(formatters)); }

    std::optional<Filters> filters() const override { return filters_.copy(); }
    void setFilters(std::optional<Filters> filters) override { filters_.exchange(std::move(filters)); }

    bool showLogIdentifier() const { return showLogIdentifier_; }
    void setShowLogIdentifier(bool show) { showLogIdentifier_ = show; }
    bool showFunctionName() const { return showFunctionName_; }
    void setShowFunctionName(bool show) { showFunctionName_ = show; }
    bool showThreadName() const { return showThreadName_; }
    void setShowThreadName(bool show) { showThreadName_ = show; }
    bool showFileName() const { return showFileName_; }
    void setShowFileName(bool show) { showFileName_ = show; }
    bool showLineNumber() const { return showLineNumber_; }
    void setShowLineNumber(bool show) { showLineNumber_ = show; }
    bool showLevel() const { return showLevel_; }
    void setShowLevel(bool show) { showLevel_ = show; }
    virtual bool showDate() const { return showDate_; }
    void setShowDate(bool show) { showDate_ = show; }

    /// Shown in place of the levels' names, before the owner's. The logger's own messages use neither.
    LevelTexts levelDescriptions() const { return levelDescriptions_.copy(); }
    void setLevelDescriptions(LevelTexts descriptions) { levelDescriptions_.exchange(std::move(descriptions)); }

    void process(const LogDetails& logDetails) override;
    void processInternal(const LogDetails& logDetails) override;
    bool isEnabledFor(Level level) const override { return level >= outputLevel(); }
    bool rulesOut(const UserInfoRef& userInfo) const override;
    bool shouldExclude(LogDetails& logDetails, std::string& message) const override;
    void applyFormatters(LogDetails& logDetails, std::string& message) const override;
    std::string debugDescription() const override;

    /// Takes the finished line, on the logging thread. A subclass must override it.
    virtual void output(const LogDetails& logDetails, std::string message);

private:
    std::shared_ptr<VLoggerFilter> firstFilter() const;
    std::string levelName(const VLogger& logger, Level level) const;
    std::string lineStart(const VLogger& logger, Date date, const std::string& levelName) const;
    std::string sourcePiece(const LogDetails& logDetails) const;

    Synchronized<std::weak_ptr<VLogger>> owner_;
    Synchronized<std::string> identifier_;
    std::atomic<Level> outputLevel_;
    std::atomic<bool> haveLoggedAppDetails_;
    Synchronized<std::optional<Formatters>> formatters_;
    Synchronized<std::optional<Filters>> filters_;
    std::atomic<bool> showLogIdentifier_;
    std::atomic<bool> showFunctionName_;
    std::atomic<bool> showThreadName_;
    std::atomic<bool> showFileName_;
    std::atomic<bool> showLineNumber_;
    std::atomic<bool> showLevel_;
    std::atomic<bool> showDate_;
    Synchronized<LevelTexts> levelDescriptions_;
};

} // namespace vosket
