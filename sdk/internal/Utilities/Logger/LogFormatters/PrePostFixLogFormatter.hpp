#pragma once

#include "platform/Runtime/Synchronized.hpp"
#include "sdk/internal/Utilities/Logger/Protocols/VLoggerLogFormatter.hpp"

namespace vosket {

/// Puts texts before and after a line, by its level. It has none at first, and may be changed while other threads log.
class VLogger::PrePostFixLogFormatter : public NSObject, public VLoggerLogFormatter {
public:
    LevelTexts prefixStrings() const { return affixes_.lock()->prefixes; }
    void setPrefixStrings(LevelTexts prefixes) { affixes_.lock()->prefixes = std::move(prefixes); }

    LevelTexts postfixStrings() const { return affixes_.lock()->postfixes; }
    void setPostfixStrings(LevelTexts postfixes) { affixes_.lock()->postfixes = std::move(postfixes); }

    /// Sets both texts for one level or, without one, for all. An absent text removes the one that was there.
    void apply(const std::optional<std::string>& prefix, const std::optional<std::string>& postfix,
               std::optional<Level> level = std::nullopt);
    void clearFormatting();

    const std::string& format(LogDetails& logDetails, std::string& message) override;
    std::string debugDescription() const override;

private:
    struct Affixes {
        LevelTexts prefixes;
        LevelTexts postfixes;
    };

    Synchronized<Affixes> affixes_;
};

} // namespace vosket
