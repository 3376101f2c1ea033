/*
 * Wraps a line in the prefix and postfix stored for its level. Both maps sit behind one lock,
 * which apply and format hold throughout, so a line never gets the new prefix with the old postfix
 * of one apply call. With "[" and "]" set for a level, "abc" becomes "[abc]".
 */
#include "sdk/internal/Utilities/Logger/LogFormatters/PrePostFixLogFormatter.hpp"

#include "sdk/internal/Utilities/Logger/Misc/ExtractTypeName.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Level.hpp"
#include "sdk/internal/Utilities/Logger/Misc/LogDetails.hpp"

namespace vosket {
namespace {

void setOrRemove(VLogger::LevelTexts& texts, VLogger::Level level, const std::optional<std::string>& text) {
    if (text) {
        texts.insert_or_assign(level, *text);
    } else {
        texts.erase(level);
    }
}

} // namespace

void VLogger::PrePostFixLogFormatter::apply(const std::optional<std::string>& prefix,
                                            const std::optional<std::string>& postfix, std::optional<Level> level) {
    const auto affixes = affixes_.lock();
    for (const Level each : allLevels) {
        // Without a level every entry is visited; with one, the others keep their texts.
        if (!level || each == *level) {
            setOrRemove(affixes->prefixes, each, prefix);
            setOrRemove(affixes->postfixes, each, postfix);
        }
    }
}

void VLogger::PrePostFixLogFormatter::clearFormatting() {
    // Swaps both maps for empty ones in a single step.
    affixes_.exchange({});
}

const std::string& VLogger::PrePostFixLogFormatter::format(LogDetails& logDetails, std::string& message) {
    const auto affixes = affixes_.lock();
    // A level without an entry adds nothing, so the line stays as it was on that side.
    message.insert(0, textFor(affixes->prefixes, logDetails.level).value_or(""));
    return message.append(textFor(affixes->postfixes, logDetails.level).value_or(""));
}

std::string VLogger::PrePostFixLogFormatter::debugDescription() const {
    const Affixes affixes = affixes_.copy();
    std::string text = extractTypeName(*this) + ": ";
    for (const Level level : allLevels) {
        text += "\n\t- " + descriptionOf(level) + " > " + textFor(affixes.prefixes, level).value_or("None") + " | " +
                textFor(affixes.postfixes, level).value_or("None");
    }
    return text;
}

} // namespace vosket
