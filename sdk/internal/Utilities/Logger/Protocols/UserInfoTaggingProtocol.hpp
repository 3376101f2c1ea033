#pragma once

#include "sdk/internal/Utilities/Logger/Misc/UserInfo.hpp"

#include <concepts>
#include <string>

namespace vosket {

/// A named mark for log calls, such as `VLogger::Tag`.
template <class T>
concept UserInfoTaggingProtocol = std::constructible_from<T, std::string> && requires(T tag, std::string name) {
    { tag.name() } -> std::convertible_to<std::string>;
    tag.setName(name);
    { tag.dictionary() } -> std::convertible_to<VLogger::UserInfo>;
};

VLogger::UserInfo operator|(const UserInfoTaggingProtocol auto& left, const UserInfoTaggingProtocol auto& right) {
    return left.dictionary() | right.dictionary();
}

VLogger::UserInfo operator|(const UserInfoTaggingProtocol auto& tag, const VLogger::UserInfo& userInfo) {
    return tag.dictionary() | userInfo;
}

/// The tag is the left operand of the merge here too.
VLogger::UserInfo operator|(const VLogger::UserInfo& userInfo, const UserInfoTaggingProtocol auto& tag) {
    return tag.dictionary() | userInfo;
}

} // namespace vosket
