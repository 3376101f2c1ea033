#pragma once

#include "platform/Runtime/detail/GLibOwners.hpp"
#include "platform/Web/WKWebViewConfiguration.hpp"

#include <webkit/webkit.h>

namespace platform {

/// Every setting of the configuration that the engine has.
OwnedObject<WebKitSettings> makeWebKitSettings(const WKWebViewConfiguration& configuration);

} // namespace platform
