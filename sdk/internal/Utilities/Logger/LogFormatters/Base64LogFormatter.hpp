#pragma once

#include "sdk/internal/Utilities/Logger/Protocols/VLoggerLogFormatter.hpp"

namespace vosket {

/// Replaces the whole line with the Base64 text of its bytes.
class VLogger::Base64LogFormatter : public NSObject, public VLoggerLogFormatter {
public:
    const std::string& format(LogDetails& logDetails, std::string& message) override;
    std::string debugDescription() const override;
};

} // namespace vosket
