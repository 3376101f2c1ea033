/*
 * Encodes a line in place, so a formatter that runs later sees only the Base64 text.
 */
#include "sdk/internal/Utilities/Logger/LogFormatters/Base64LogFormatter.hpp"

#include "platform/Foundation/Base64.hpp"
#include "sdk/internal/Utilities/Logger/Misc/ExtractTypeName.hpp"

namespace vosket {

const std::string& VLogger::Base64LogFormatter::format(LogDetails&, std::string& message) {
    // The span views the old bytes, which the assignment replaces only after encoding.
    message = base64EncodedString(std::as_bytes(std::span(message)));
    return message;
}

std::string VLogger::Base64LogFormatter::debugDescription() const {
    return extractTypeName(*this);
}

} // namespace vosket
