#include "sdk/internal/Utilities/Logger/Destinations/AppleSystemLogDestination.hpp"

#include "platform/Runtime/Diagnostics.hpp"

namespace vosket {

std::shared_ptr<VLogger::AppleSystemLogDestination>
VLogger::AppleSystemLogDestination::generate(const std::string& identifier) {
    return makeWithOwnQueue<AppleSystemLogDestination>(identifier);
}

void VLogger::AppleSystemLogDestination::write(const std::string& message) {
    NSLog(message);
}

} // namespace vosket
