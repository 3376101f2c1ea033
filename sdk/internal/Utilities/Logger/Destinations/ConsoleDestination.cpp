#include "sdk/internal/Utilities/Logger/Destinations/ConsoleDestination.hpp"

#include "platform/Runtime/Diagnostics.hpp"

namespace vosket {

std::shared_ptr<VLogger::ConsoleDestination> VLogger::ConsoleDestination::generate(const std::string& identifier) {
    return makeWithOwnQueue<ConsoleDestination>(identifier);
}

void VLogger::ConsoleDestination::write(const std::string& message) {
    print(message);
}

} // namespace vosket
