#pragma once

#include "sdk/internal/Utilities/Logger/VLogger.hpp"

namespace vosket {

/// What a logger starts with: `make<VLogger>(VLogger::Settings{.identifier = "name"})`.
struct VLogger::Settings {
    std::string identifier;
    Level outputLevel = Level::debug;
    NoMessageClosure noMessageClosure = [] { return std::string(); };
    LevelTexts levelDescriptions;
    /// Listed as they are: they keep their own levels and owners.
    Destinations destinations;
    std::optional<Formatters> formatters;
    std::optional<Filters> filters;
    std::shared_ptr<const DateFormatter> dateFormatter;
    /// Adds a console destination that writes on the logging thread.
    bool includeDefaultDestinations = true;
};

} // namespace vosket
