#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/Foundation/URL.hpp"

namespace platform {

/// What a web view is asked to load. The engine follows the protocol's caching rules and has time limits of its own.
struct URLRequest {
    enum class CachePolicy { useProtocolCachePolicy };

    URL url;
    CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy;
    TimeInterval timeoutInterval = 60;
};

} // namespace platform
