#pragma once

#include "sdk/internal/Constants.hpp"

#include <string>
#include <string_view>

namespace vosket {

/// The scripts that the SDK sends to the page. An argument is pasted in as it stands, so it must be JSON.
struct MobileSDKConstants::WebRequest {
    static std::string disableZoomScale();
    /// Sets each key of the JSON object in the document's local storage. The text is quoted.
    static std::string loadUserData(std::string_view json);

    static std::string commandToggleState();
    static std::string commandStoreUserData();
    static std::string commandAddOffering(std::string_view json);
    static std::string commandTransaction(std::string_view json);
    static std::string commandUpdateParameters(std::string_view json);
    static std::string commandReadUIState();

    /// The command, to be run only by a main frame whose document is of that origin. Elsewhere it does nothing and
    /// gives no answer. No page can redefine `location`.
    static std::string inContentDocument(std::string_view origin, std::string_view command);
};

} // namespace vosket
