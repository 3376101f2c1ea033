#pragma once

#include "sdk/internal/Utilities/Logger/Destinations/QueuedDestination.hpp"

namespace vosket {

/// Writes each line to the platform's log, which is standard error.
class VLogger::AppleSystemLogDestination : public QueuedDestination {
public:
    using QueuedDestination::QueuedDestination;

    /// A destination at debug level that writes on a serial queue of its own, labelled with the identifier.
    static std::shared_ptr<AppleSystemLogDestination> generate(const std::string& identifier);

    /// The platform's log dates its lines itself.
    bool showDate() const override { return false; }

    void write(const std::string& message) override;
};

} // namespace vosket
