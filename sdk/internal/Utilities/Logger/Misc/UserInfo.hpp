#pragma once

#include "platform/Foundation/Value.hpp"
#include "sdk/internal/Utilities/Logger/VLogger.hpp"

#include <map>
#include <set>
#include <string>
#include <variant>

namespace vosket {

using TextSet = std::set<std::string, std::less<>>;
using UserInfoValue = std::variant<Value, TextSet>;

/// What a log call carries for the filters, such as its tags.
class VLogger::UserInfo : public std::map<std::string, UserInfoValue, std::less<>> {
public:
    using map::map;

    /// Null when the key is missing or holds the other alternative.
    template <class Alternative>
    const Alternative* get(std::string_view key) const {
        const auto entry = find(key);
        return entry != end() ? std::get_if<Alternative>(&entry->second) : nullptr;
    }
};

/// Merges. Two values under one key become one list, which starts with the side that is a list already, or else with
/// the left; but when either is a set, the left value stays.
VLogger::UserInfo operator|(VLogger::UserInfo left, const VLogger::UserInfo& right);

} // namespace vosket
