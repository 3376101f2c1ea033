#pragma once

#include "sdk/internal/Utilities/Logger/Destinations/QueuedDestination.hpp"

namespace vosket {

/// Prints each line on standard output. Lines of different destinations interleave, but never within a line.
class VLogger::ConsoleDestination : public QueuedDestination {
public:
    using QueuedDestination::QueuedDestination;

    /// A destination at debug level that prints on a serial queue of its own, labelled with the identifier.
    static std::shared_ptr<ConsoleDestination> generate(const std::string& identifier);

    void write(const std::string& message) override;
};

} // namespace vosket
