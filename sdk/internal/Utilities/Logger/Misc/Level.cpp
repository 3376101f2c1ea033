/*
 * Converts levels to and from raw values and texts, relying on each level's raw value being its
 * position in allLevels.
 */
#include "sdk/internal/Utilities/Logger/Misc/Level.hpp"

namespace vosket {

std::optional<VLogger::Level> levelFromRawValue(std::int64_t rawValue) {
    // Accepts 0 to 9 for the ten levels; -1 and 10 give nothing.
    if (rawValue < 0 || rawValue >= std::ssize(allLevels)) {
        return std::nullopt;
    }
    return static_cast<VLogger::Level>(rawValue);
}

std::string descriptionOf(VLogger::Level level) {
    // Keep the order of allLevels: a missing text would still compile and leave a null pointer at
    // the end.
    static constexpr std::array<const char*, allLevels.size()> descriptions{
        "Verbose", "Debug", "Info", "Notice", "Warning", "Error", "Severe", "Alert", "Emergency", "None"};
    return descriptions.at(static_cast<std::size_t>(level));
}

std::optional<std::string> textFor(const VLogger::LevelTexts& texts, VLogger::Level level) {
    const auto entry = texts.find(level);
    return entry != texts.end() ? std::optional(entry->second) : std::nullopt;
}

} // namespace vosket
