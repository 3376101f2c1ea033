/*
 * Builds the mark for the logger's own messages once and shares that one object.
 */
#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"

#include "sdk/internal/Utilities/Logger/Misc/UserInfo.hpp"

namespace vosket {

const VLogger::UserInfo& VLogger::Constants::internalUserInfo() {
    static Immortal<UserInfo> userInfo(UserInfo{{userInfoKeyInternal(), true}});
    return *userInfo;
}

} // namespace vosket
