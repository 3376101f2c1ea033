/*
 * Decides whether a log line is dropped, by comparing the texts under one user information key
 * with a set of items. The settings sit together in one locked Rule, and the lock is held for the
 * whole of a decision, so no setter can change the rule halfway through it. shouldExclude hands
 * over to rulesOut, which asks Rule::matches and turns the answer round when inverse is set.
 */
#include "sdk/internal/Utilities/Logger/Filters/UserInfoFilter.hpp"

#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"
#include "sdk/internal/Utilities/Logger/Misc/ExtractTypeName.hpp"
#include "sdk/internal/Utilities/Logger/Misc/LogDetails.hpp"

#include <algorithm>

namespace vosket {
namespace {

/// From this many texts on, the description gives each a line of its own.
constexpr std::size_t longListSize = 6;

bool isInternal(const VLogger::UserInfo& userInfo) {
    // A mark that is missing, held as a set, or anything but true does not count.
    const auto* mark = userInfo.get<Value>(VLogger::Constants::userInfoKeyInternal());
    return mark != nullptr && mark->asBool() == true;
}

} // namespace

VLogger::UserInfoFilter::UserInfoFilter(Mode mode, TextSet items)
    : rule_({.applyFilterToInternalMessages = false,
             .inverse = mode == Mode::includeFrom,
             .itemsToMatch = std::move(items)}) {}

VLogger::UserInfoFilter::UserInfoFilter(Mode mode, std::span<const Tag> tags) : UserInfoFilter(mode, TextSet()) {
    for (const Tag& tag : tags) {
        addItem(tag.name());
    }
}

bool VLogger::UserInfoFilter::addItem(std::string item) {
    return rule_.lock()->itemsToMatch.insert(std::move(item)).second;
}

void VLogger::UserInfoFilter::addItems(const std::vector<std::string>& items) {
    rule_.lock()->itemsToMatch.insert(items.begin(), items.end());
}

void VLogger::UserInfoFilter::clear() {
    rule_.lock()->itemsToMatch.clear();
}

bool VLogger::UserInfoFilter::shouldExclude(LogDetails& logDetails, std::string&) {
    return rulesOut(logDetails.userInfo);
}

bool VLogger::UserInfoFilter::rulesOut(const UserInfoRef& userInfo) const {
    const auto rule = rule_.lock();
    // A match with inverse off gives true != false, so the line is dropped; no match with inverse
    // on gives false != true, which drops it too.
    return rule->matches(userInfo) != rule->inverse;
}

/// A tag stands for the user information that it would give, which is not built.
bool VLogger::UserInfoFilter::Rule::matches(const UserInfoRef& userInfo) const {
    if (const Tag* tag = userInfo.tag()) {
        // A bare tag has a name but no internal mark, so only the tags key can match it.
        return userInfoKey == Constants::userInfoKeyTags() && itemsToMatch.contains(tag->name());
    }
    return userInfo.userInfo() != nullptr && matches(*userInfo.userInfo());
}

bool VLogger::UserInfoFilter::Rule::matches(const UserInfo& userInfo) const {
    if (!applyFilterToInternalMessages && isInternal(userInfo)) {
        return false;
    }
    if (const auto* texts = userInfo.get<TextSet>(userInfoKey)) {
        return std::ranges::any_of(*texts, [this](const std::string& text) { return itemsToMatch.contains(text); });
    }
    const auto* value = userInfo.get<Value>(userInfoKey);
    if (value == nullptr) {
        return false;
    }
    const auto isText = [](const Value& element) { return element.asString() != nullptr; };
    const auto isItem = [this](const Value& text) { return itemsToMatch.contains(*text.asString()); };
    if (const Array* list = value->asArray()) {
        // isItem dereferences the text, so the check that all elements are texts must come first.
        // With "a" among the items, ["b", "a"] matches, but ["a", 3] does not, nor does an empty
        // list.
        return std::ranges::all_of(*list, isText) && std::ranges::any_of(*list, isItem);
    }
    return isText(*value) && isItem(*value);
}

std::string VLogger::UserInfoFilter::debugDescription() const {
    // Works on a copy, so that the lock is not held while the text is built.
    const Rule rule = rule_.copy();
    std::string text = extractTypeName(*this) + ": ";
    if (rule.applyFilterToInternalMessages) {
        text += "(Filtering Internal) ";
    }
    text += rule.inverse ? "Including only matches for: " : "Excluding matches for: ";

    const bool isLong = rule.itemsToMatch.size() >= longListSize;
    const char* separator = "";
    for (const std::string& item : rule.itemsToMatch) {
        // Five items are joined by commas on one line; a sixth puts each on its own.
        text.append(isLong ? "\n\t- " : separator).append(item);
        separator = ", ";
    }
    return text;
}

} // namespace vosket
