#pragma once

#include <webkit/webkit.h>

namespace platform {

/// The engine's context of every web view that the platform makes, made on first use. Its web processes load the
/// platform's part, which runs the host's scripts, from the folder "VosketPlatform.webprocess" beside the library.
WebKitWebContext* webProcessContext();

} // namespace platform
