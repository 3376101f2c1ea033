#pragma once

#include "platform/Runtime/Synchronized.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Tag.hpp"
#include "sdk/internal/Utilities/Logger/Misc/UserInfo.hpp"
#include "sdk/internal/Utilities/Logger/Protocols/VLoggerFilter.hpp"

namespace vosket {

/// Selects lines by the texts under one key of their user information. It may be changed while other threads log.
class VLogger::UserInfoFilter : public NSObject, public VLoggerFilter {
public:
    enum class Mode {
        /// Only lines that match are written.
        includeFrom,
        /// Lines that match are dropped.
        excludeFrom,
    };

    UserInfoFilter(Mode mode, TextSet items);

    /// Matches the tags' names.
    UserInfoFilter(Mode mode, std::span<const Tag> tags);

    std::string userInfoKey() const { return rule_.lock()->userInfoKey; }
    void setUserInfoKey(std::string key) { rule_.lock()->userInfoKey = std::move(key); }

    /// While this is off, the logger's own messages never match.
    bool applyFilterToInternalMessages() const { return rule_.lock()->applyFilterToInternalMessages; }
    void setApplyFilterToInternalMessages(bool apply) { rule_.lock()->applyFilterToInternalMessages = apply; }

    /// Whether it drops the lines that do not match, rather than those that do.
    bool inverse() const { return rule_.lock()->inverse; }
    void setInverse(bool inverse) { rule_.lock()->inverse = inverse; }

    TextSet itemsToMatch() const { return rule_.lock()->itemsToMatch; }
    void setItemsToMatch(TextSet items) { rule_.lock()->itemsToMatch = std::move(items); }

    /// False when the text was there already.
    bool addItem(std::string item);
    void addItems(const std::vector<std::string>& items);
    void clear();

    /// Both answer from the user information alone, so that a queued destination may ask before its queue runs.
    bool shouldExclude(LogDetails& logDetails, std::string& message) final;
    bool rulesOut(const UserInfoRef& userInfo) const final;
    std::string debugDescription() const override;

private:
    struct Rule {
        bool matches(const UserInfoRef& userInfo) const;
        bool matches(const UserInfo& userInfo) const;

        std::string userInfoKey;
        bool applyFilterToInternalMessages;
        bool inverse;
        TextSet itemsToMatch;
    };

    Synchronized<Rule> rule_;
};

} // namespace vosket
