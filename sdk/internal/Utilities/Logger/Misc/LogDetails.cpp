#include "sdk/internal/Utilities/Logger/Misc/LogDetails.hpp"

#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"

namespace vosket {

VLogger::LogDetails VLogger::LogDetails::internal(Level level, std::string message, Date date) {
    return {.level = level, .date = date, .message = std::move(message), .userInfo = Constants::internalUserInfo()};
}

} // namespace vosket
