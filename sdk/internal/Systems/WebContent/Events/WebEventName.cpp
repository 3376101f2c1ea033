#include "sdk/internal/Systems/WebContent/Events/WebEventName.hpp"

#include "sdk/internal/Systems/WebContent/RawValues.hpp"

namespace vosket {
namespace {

constexpr RawValues<WebEventName::openDMService> rawValues{
    "vosketInitiated", "loaded",        "minimize",  "maximize",  "leave",           "offeringClicked",
    "showSnackbar",    "storeUserData", "presentUI", "openShare", "copyToClipboard", "openDMService",
};

} // namespace

std::string_view description(WebEventName name) {
    return rawValues.textOf(name);
}

std::optional<WebEventName> webEventNameFromString(std::string_view text) {
    return rawValues.caseOf(text);
}

} // namespace vosket
