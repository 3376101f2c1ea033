#pragma once

#include "platform/Web/WKUserContentController.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/WebConstants/JavaScripts.hpp"

namespace vosket {

/// Installs a script of the framework's bundle for the main frame. One that cannot be read is left out.
void v_register(WKUserContentController& controller, MobileSDKConstants::JavaScripts::UserScripts script,
                WKUserScriptInjectionTime injectionTime = WKUserScriptInjectionTime::atDocumentStart);

} // namespace vosket
