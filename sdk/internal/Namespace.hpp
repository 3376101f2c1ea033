#pragma once

namespace platform {}

/// The SDK's own code names platform types without a prefix. Public headers spell them out, so a host is not affected.
namespace vosket {
using namespace platform;
}
