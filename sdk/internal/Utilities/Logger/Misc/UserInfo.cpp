/*
 * Merges the user information of two sources, key by key, without changing the right one.
 */
#include "sdk/internal/Utilities/Logger/Misc/UserInfo.hpp"

namespace vosket {
namespace {

Array joined(const Value& left, const Value& right) {
    // A lone list goes first whichever side it is on: "a" with ["b", "c"] gives ["b", "c", "a"],
    // while "a" with "b" gives ["a", "b"]. Duplicates stay.
    const bool rightLeads = left.asArray() == nullptr && right.asArray() != nullptr;
    Array list;
    for (const Value* side : {rightLeads ? &right : &left, rightLeads ? &left : &right}) {
        if (const Array* elements = side->asArray()) {
            list.insert(list.end(), elements->begin(), elements->end());
        } else {
            list.push_back(*side);
        }
    }
    return list;
}

} // namespace

VLogger::UserInfo operator|(VLogger::UserInfo left, const VLogger::UserInfo& right) {
    for (const auto& [key, value] : right) {
        // Inserts only a missing key; an existing entry is left for the join below.
        const auto [entry, isNew] = left.try_emplace(key, value);
        Value* leftValue = std::get_if<Value>(&entry->second);
        const Value* rightValue = std::get_if<Value>(&value);
        if (!isNew && leftValue != nullptr && rightValue != nullptr) {
            *leftValue = joined(*leftValue, *rightValue);
        }
    }
    return left;
}

} // namespace vosket
