/*
 * Turns console logging on or off per tag from the switches in the host's configuration.
 * autoActivateSDKLogger looks up each row of logSwitches in each configuration and passes what it
 * finds to toggleLogs, which gives the row's own console destination a filter and puts it in the
 * shared logger. Later configurations override earlier ones for the same key.
 */
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Utilities/Configuration/HostConfiguration.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/ConsoleDestination.hpp"
#include "sdk/internal/Utilities/Logger/Filters/TagFilter.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"

namespace vosket {
namespace {

using Keys = MobileSDKConstants::LogsKeys;
using Identifiers = VLogger::Constants::DestinationIdentifiers;

/// A key of the host's configuration, the tag that it governs, and the console destination which prints that tag.
struct LogSwitch {
    const char* key;
    // Functions and not values, so the table can be constexpr and a tag is fetched only when its
    // switch is toggled.
    const Tag& (*tag)();
    const std::string& (*destinationIdentifier)();
};

constexpr LogSwitch logSwitches[] = {
    {Keys::internalGeneral, Tag::general, Identifiers::general},
    {Keys::internalDealloc, Tag::dealloc, Identifiers::dealloc},
    {Keys::internalPersistence, Tag::persistence, Identifiers::persistence},
    {Keys::internalPresentationLogic, Tag::ui_presentationlogic, Identifiers::presentLogic},
    {Keys::internalUIPresentation, Tag::ui_presentation, Identifiers::presentation},
    {Keys::internalUIFloating, Tag::ui_floating_general, Identifiers::floating},
    {Keys::internalUIVosket, Tag::ui_floating_vosket, Identifiers::vosketUI},
    {Keys::internalNetwork, Tag::network, Identifiers::network},
    {Keys::webConsole, Tag::webconsole, Identifiers::webconsole},
    {Keys::internalHtmlEvents, Tag::events, Identifiers::events},
    {Keys::internalScreenChange, Tag::screen_change, Identifiers::screenChange},
};

// With active false, the destination is still added, but its filter lets nothing through.
void toggleLogs(const LogSwitch& logSwitch, bool active) {
    const std::string& identifier = logSwitch.destinationIdentifier();
    auto destination = v_logger().destination(identifier);
    if (!destination) {
        destination = VLogger::ConsoleDestination::generate(identifier);
    }
    destination->setFilters(active ? VLogger::TagFilter::includeOnly(logSwitch.tag())
                                   : VLogger::TagFilter::excludeAll());
    // Removed first, so that the logger does not hold the same identifier twice after repeated
    // toggling.
    v_logger().removeDestinationWithIdentifier(identifier);
    v_logger().add(destination);
}

} // namespace

std::shared_ptr<NSObject> MobileSDKManager::autoActivateSDKLogger() {
    for (const Dictionary& configuration : hostConfigurations()) {
        const Value& switches = valueFor(configuration, Constants::SettingsKeys::autologs);
        for (const LogSwitch& logSwitch : logSwitches) {
            // A key that is missing or not a boolean leaves its destination as it was; false is an
            // answer and silences it.
            if (const auto active = switches[logSwitch.key].asBool()) {
                toggleLogs(logSwitch, *active);
            }
        }
    }
    return strong(this);
}

} // namespace vosket
