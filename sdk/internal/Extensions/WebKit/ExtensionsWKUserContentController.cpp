#include "sdk/internal/Extensions/WebKit/ExtensionsWKUserContentController.hpp"

namespace vosket {

void v_register(WKUserContentController& controller, MobileSDKConstants::JavaScripts::UserScripts script,
                WKUserScriptInjectionTime injectionTime) {
    if (auto source = MobileSDKConstants::JavaScripts::script(script)) {
        controller.addUserScript(
            {.source = std::move(*source), .injectionTime = injectionTime, .isForMainFrameOnly = true});
    }
}

} // namespace vosket
