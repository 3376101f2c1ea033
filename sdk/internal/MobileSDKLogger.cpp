#include "sdk/internal/MobileSDKLogger.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/ConsoleDestination.hpp"
#include "sdk/internal/Utilities/Logger/Filters/TagFilter.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Settings.hpp"

namespace vosket {
namespace {

using Identifiers = VLogger::Constants::DestinationIdentifiers;

/// Through a destination of its own, since those for the tags drop the logger's own messages.
void printAppDetails(VLogger& logger) {
    const auto startUp = VLogger::ConsoleDestination::generate(Identifiers::basic());
    startUp->setLogQueue(std::nullopt);
    logger.add(startUp);
    logger.logAppDetails();
    logger.remove(startUp);
}

void addTagDestination(VLogger& logger, const std::string& identifier, const Tag& tag) {
    const auto destination = VLogger::ConsoleDestination::generate(identifier);
    destination->setFilters(VLogger::TagFilter::includeOnly(tag));
    logger.add(destination);
}

std::shared_ptr<VLogger> makeLogger() {
    auto logger = make<VLogger>(
        VLogger::Settings{.identifier = VLogger::Constants::baseIdentifier(), .includeDefaultDestinations = false});
    printAppDetails(*logger);
    addTagDestination(*logger, Identifiers::global(), Tag::global());
    addTagDestination(*logger, Identifiers::general(), Tag::general());
    return logger;
}

} // namespace

VLogger& v_logger() {
    static Immortal<std::shared_ptr<VLogger>> logger(makeLogger());
    return **logger;
}

void logDeallocation(const NSObject& object, DeallocationLine line, const CallSite& site) {
    const auto level = line == DeallocationLine::verbose ? VLogger::Level::verbose : VLogger::Level::debug;
    const char* prefix = line == DeallocationLine::plain ? "" : "📢 ";
    const auto message = [&] { return prefix + object.className() + " was deallocated"; };
    v_logger().logln(level, message, Tag::dealloc(), site);
}

} // namespace vosket
