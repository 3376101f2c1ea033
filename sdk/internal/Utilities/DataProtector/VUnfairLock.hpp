#pragma once

#include "platform/Dispatch/UnfairLock.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Utilities/DataProtector/ExclusiveLock.hpp"

namespace vosket {

class VUnfairLock : public ExclusiveLock<UnfairLock> {};

} // namespace vosket
