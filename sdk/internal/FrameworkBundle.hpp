#pragma once

#include "platform/Foundation/NSBundle.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The SDK's own resources, never the host's.
const NSBundle& frameworkBundle();

} // namespace vosket
