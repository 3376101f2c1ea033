#include "sdk/internal/Utilities/Logger/VLogger.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Foundation/ProcessInfo.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/ConsoleDestination.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"
#include "sdk/internal/Utilities/Logger/Misc/ExtractTypeName.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Level.hpp"
#include "sdk/internal/Utilities/Logger/Misc/LogDetails.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Settings.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Tag.hpp"

#include <algorithm>
#include <array>
#include <atomic>

namespace vosket {
namespace {

/// A list that is replaced whole, so that a log call can walk it without a lock and without a copy.
class DestinationList {
public:
    using Snapshot = std::shared_ptr<const VLogger::Destinations>;

    explicit DestinationList(VLogger::Destinations destinations) { replace(std::move(destinations)); }

    Snapshot snapshot() const { return current_.copy(); }

    void replace(VLogger::Destinations destinations) {
        current_.exchange(std::make_shared<const VLogger::Destinations>(std::move(destinations)));
    }

    /// Edits a copy with no lock held, and does it again if another thread has replaced the list meanwhile.
    void edit(FunctionRef<void(VLogger::Destinations&)> change) {
        for (;;) {
            const Snapshot before = snapshot();
            const auto after = std::make_shared<VLogger::Destinations>(*before);
            change(*after);
            if (const auto current = current_.lock(); *current == before) {
                *current = after;
                return;
            }
        }
    }

private:
    Synchronized<Snapshot> current_;
};

std::shared_ptr<VLoggerDestination> firstWithIdentifier(const VLogger::Destinations& destinations,
                                                        std::string_view identifier) {
    const auto found =
        std::ranges::find_if(destinations, [&](const auto& listed) { return listed->identifier() == identifier; });
    return found != destinations.end() ? *found : nullptr;
}

std::string processDetails() {
    static constexpr std::array<std::pair<const char*, const char*>, 3> fields{{
        {"Name: ", "CFBundleName"},
        {"Version: ", "CFBundleShortVersionString"},
        {"Build: ", "CFBundleVersion"},
    }};
    std::string details;
    for (const auto& [label, key] : fields) {
        if (const std::string* value = frameworkBundle().objectForInfoDictionaryKey(key).asString()) {
            details += label + *value + ' ';
        }
    }
    return details + "PID: " + std::to_string(ProcessInfo::processIdentifier());
}

} // namespace

struct VLogger::State {
    explicit State(Settings initial)
        : outputLevel(initial.outputLevel), destinations(std::move(initial.destinations)),
          identifier(std::move(initial.identifier)), noMessageClosure(std::move(initial.noMessageClosure)),
          levelDescriptions(std::move(initial.levelDescriptions)), formatters(std::move(initial.formatters)),
          filters(std::move(initial.filters)), customDateFormatter(std::move(initial.dateFormatter)),
          includeDefaultDestinations(initial.includeDefaultDestinations) {}

    std::atomic<bool> active = false;
    std::atomic<Level> outputLevel;
    DestinationList destinations;
    Synchronized<std::string> identifier;
    Synchronized<NoMessageClosure> noMessageClosure;
    Synchronized<LevelTexts> levelDescriptions;
    Synchronized<std::optional<Formatters>> formatters;
    Synchronized<std::optional<Filters>> filters;
    Synchronized<std::shared_ptr<const DateFormatter>> customDateFormatter;
    const bool includeDefaultDestinations;
};

VLogger::UserInfo VLogger::UserInfoRef::copy() const {
    if (tag_ != nullptr) {
        return tag_->dictionary();
    }
    return userInfo_ != nullptr ? *userInfo_ : UserInfo();
}

void VLogger::LevelMethod::operator()(UserInfoRef userInfo, const CallSite& site) const {
    const auto noMessage = [this] {
        const NoMessageClosure closure = logger.noMessageClosure();
        return closure ? closure() : std::nullopt;
    };
    logger.logln(level, noMessage, userInfo, site);
}

void VLogger::LevelMethod::operator()(LogMessage message, UserInfoRef userInfo, const CallSite& site) const {
    logger.logln(level, message, userInfo, site);
}

VLogger::VLogger() : VLogger(Settings()) {}

VLogger::VLogger(Settings settings) : state_(std::make_unique<State>(std::move(settings))) {}

VLogger::~VLogger() = default;

void VLogger::init() {
    NSObject::init();
    if (state_->includeDefaultDestinations) {
        add(make<ConsoleDestination>(
            BaseDestination::Settings{.identifier = Constants::DestinationIdentifiers::console()}));
    }
}

const DispatchQueue& VLogger::logQueue() {
    static Immortal<DispatchQueue> queue(Constants::logQueueIdentifier());
    return *queue;
}

std::string VLogger::identifier() const {
    return state_->identifier.copy();
}

void VLogger::setIdentifier(std::string identifier) {
    state_->identifier.exchange(std::move(identifier));
}

bool VLogger::activeLogger() const {
    return state_->active;
}

void VLogger::setActiveLogger(bool active) {
    state_->active = active;
}

VLogger::Level VLogger::outputLevel() const {
    return state_->outputLevel;
}

void VLogger::setOutputLevel(Level level) {
    state_->outputLevel = level;
    for (const auto& destination : destinations()) {
        destination->setOutputLevel(level);
    }
}

bool VLogger::isEnabledFor(Level level) const {
    return level >= outputLevel();
}

VLogger::NoMessageClosure VLogger::noMessageClosure() const {
    return state_->noMessageClosure.copy();
}

void VLogger::setNoMessageClosure(NoMessageClosure closure) {
    state_->noMessageClosure.exchange(std::move(closure));
}

VLogger::LevelTexts VLogger::levelDescriptions() const {
    return state_->levelDescriptions.copy();
}

void VLogger::setLevelDescriptions(LevelTexts descriptions) {
    state_->levelDescriptions.exchange(std::move(descriptions));
}

std::optional<VLogger::Formatters> VLogger::formatters() const {
    return state_->formatters.copy();
}

void VLogger::setFormatters(std::optional<Formatters> formatters) {
    state_->formatters.exchange(std::move(formatters));
}

std::optional<VLogger::Filters> VLogger::filters() const {
    return state_->filters.copy();
}

std::shared_ptr<VLoggerFilter> VLogger::firstFilter() const {
    const auto filters = state_->filters.lock();
    return *filters && !(*filters)->empty() ? (*filters)->front() : nullptr;
}

void VLogger::setFilters(std::optional<Filters> filters) {
    state_->filters.exchange(std::move(filters));
}

std::shared_ptr<const DateFormatter> VLogger::dateFormatter() const {
    if (auto custom = state_->customDateFormatter.copy()) {
        return custom;
    }
    static Immortal<std::shared_ptr<const DateFormatter>> standard(
        std::make_shared<DateFormatter>("yyyy-MM-dd HH:mm:ss.SSS"));
    return *standard;
}

void VLogger::setDateFormatter(std::shared_ptr<const DateFormatter> formatter) {
    state_->customDateFormatter.exchange(std::move(formatter));
}

VLogger::Destinations VLogger::destinations() const {
    return *state_->destinations.snapshot();
}

void VLogger::setDestinations(Destinations destinations) {
    state_->destinations.replace(std::move(destinations));
}

std::shared_ptr<VLoggerDestination> VLogger::destination(std::string_view identifier) const {
    return firstWithIdentifier(*state_->destinations.snapshot(), identifier);
}

bool VLogger::add(const std::shared_ptr<VLoggerDestination>& destination) {
    const std::string identifier = destination->identifier();
    if (this->destination(identifier)) {
        return false;
    }
    if (const auto formerOwner = destination->owner()) {
        formerOwner->remove(destination);
    }
    destination->setOwner(strong(this));

    // Another thread may have listed the identifier since it was looked up.
    std::shared_ptr<VLoggerDestination> rival;
    state_->destinations.edit([&](Destinations& list) {
        rival = firstWithIdentifier(list, identifier);
        if (!rival) {
            list.push_back(destination);
        }
    });
    if (rival && rival != destination) {
        destination->setOwner(nullptr);
    }
    return !rival;
}

bool VLogger::remove(const std::shared_ptr<VLoggerDestination>& destination) {
    if (destination->owner().get() != this || !this->destination(destination->identifier())) {
        return false;
    }
    destination->setOwner(nullptr);
    state_->destinations.edit(
        [](Destinations& list) { std::erase_if(list, [](const auto& listed) { return !listed->owner(); }); });
    return true;
}

bool VLogger::removeDestinationWithIdentifier(std::string_view identifier) {
    const auto found = destination(identifier);
    return found && remove(found);
}

auto VLogger::acceptor(Level level, UserInfoRef userInfo) {
    return [level, userInfo](const std::shared_ptr<VLoggerDestination>& destination) {
        return destination->isEnabledFor(level) && !destination->rulesOut(userInfo);
    };
}

bool VLogger::wouldLog(Level level, UserInfoRef userInfo) const {
    if (!activeLogger()) {
        return false;
    }
    const auto destinations = state_->destinations.snapshot();
    return std::ranges::any_of(*destinations, acceptor(level, userInfo));
}

void VLogger::logln(Level level, LogMessage message, UserInfoRef userInfo, const CallSite& site) const {
    if (!wouldLog(level, userInfo)) {
        return;
    }
    const auto destinations = state_->destinations.snapshot();
    const auto accepts = acceptor(level, userInfo);
    std::optional<std::string> text = message.evaluate();
    if (!text) {
        return;
    }
    const LogDetails details{.level = level,
                             .date = Date::clock::now(),
                             .message = std::move(*text),
                             .functionName = std::string(site.functionName()),
                             .fileName = site.file,
                             .lineNumber = site.line,
                             .userInfo = userInfo.copy()};
    for (const auto& destination : *destinations) {
        if (accepts(destination)) {
            destination->process(details);
        }
    }
}

void VLogger::_logln(std::string message, Level level, const VLoggerDestination* source) const {
    if (!activeLogger()) {
        return;
    }
    const auto details = LogDetails::internal(level, std::move(message));
    const bool skipsSource = source != nullptr && level >= Level::error;
    for (const auto& destination : destinations()) {
        if (skipsSource && destination->identifier() == source->identifier()) {
            continue;
        }
        if (destination->isEnabledFor(level)) {
            destination->processInternal(details);
        }
    }
}

void VLogger::logAppDetails(VLoggerDestination* selectedDestination) const {
    const Date now = Date::clock::now();
    const std::string version =
        "VLogger Version: " + std::string(Constants::version) + " - Level: " + descriptionOf(outputLevel());
    const std::array records{LogDetails::internal(Level::info, processDetails(), now),
                             LogDetails::internal(Level::info, version, now)};

    const auto sendTo = [&](VLoggerDestination& destination) {
        if (destination.haveLoggedAppDetails() || !destination.isEnabledFor(Level::info)) {
            return;
        }
        destination.setHaveLoggedAppDetails(true);
        for (const LogDetails& record : records) {
            destination.processInternal(record);
        }
    };
    if (selectedDestination != nullptr) {
        sendTo(*selectedDestination);
        return;
    }
    for (const auto& destination : destinations()) {
        sendTo(*destination);
    }
}

void VLogger::execution(Level level, FunctionRef<void()> closure) const {
    if (activeLogger() && isEnabledFor(level)) {
        closure();
    }
}

std::string VLogger::debugDescription() const {
    std::string text = extractTypeName(*this) + ": " + identifier() + " - destinations: \r";
    for (const auto& destination : destinations()) {
        text += "\t " + destination->debugDescription() + '\r';
    }
    return text;
}

} // namespace vosket
