#pragma once

#include <optional>
#include <string_view>

namespace vosket {

enum class WebEventName {
    initiated,
    loaded,
    minimize,
    maximize,
    leave,
    offeringClicked,
    showSnackbar,
    saveUserData,
    presentUI,
    openShare,
    clipboard,
    openDMService,
};

/// The name that the page sends.
std::string_view description(WebEventName name);

/// Nothing unless the text is exactly one of those.
std::optional<WebEventName> webEventNameFromString(std::string_view text);

} // namespace vosket
