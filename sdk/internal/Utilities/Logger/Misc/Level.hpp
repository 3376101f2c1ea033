#pragma once

#include "sdk/internal/Utilities/Logger/VLogger.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vosket {

/// In ascending order; a level's raw value is its position.
inline constexpr std::array allLevels{
    VLogger::Level::verbose,   VLogger::Level::debug, VLogger::Level::info,   VLogger::Level::notice,
    VLogger::Level::warning,   VLogger::Level::error, VLogger::Level::severe, VLogger::Level::alert,
    VLogger::Level::emergency, VLogger::Level::none,
};

std::optional<VLogger::Level> levelFromRawValue(std::int64_t rawValue);

/// Such as "Debug".
std::string descriptionOf(VLogger::Level level);

/// Nothing when the level has no entry.
std::optional<std::string> textFor(const VLogger::LevelTexts& texts, VLogger::Level level);

} // namespace vosket
