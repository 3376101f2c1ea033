#include "sdk/internal/WebConstants/WebEvents.hpp"

namespace vosket {
namespace {

std::shared_ptr<VMetadata> typedEvent(WebEventName name, const Dictionary& body) {
    switch (name) {
    case WebEventName::initiated:
        return VInitiatedMetadata::from(body);
    case WebEventName::loaded:
        return VLoadedMetadata::from(body);
    case WebEventName::minimize:
        return VMinimizeDisplayMetadata::from(body);
    case WebEventName::maximize:
        return VMaximizeDisplayMetadata::from(body);
    case WebEventName::leave:
        return VLeaveMetadata::from(body);
    case WebEventName::offeringClicked:
        return VOfferingClickedMetadata::from(body);
    case WebEventName::showSnackbar:
        return VSnackbarMetadata::from(body);
    case WebEventName::saveUserData:
        return VUserInfoMetadata::from(body);
    case WebEventName::presentUI:
        return VPresentUIMetadata::from(body);
    case WebEventName::openShare:
        return VShareMetadata::from(body);
    case WebEventName::clipboard:
        return VClipboardMetadata::from(body);
    case WebEventName::openDMService:
        return VDMServiceMetadata::from(body);
    }
    return nullptr;
}

} // namespace

std::shared_ptr<VMetadata> MobileSDKConstants::WebEvents::event(const Dictionary& body) {
    const auto name = VMetadata::nameIn(body);
    if (!name) {
        return nullptr;
    }
    const auto event = typedEvent(*name, body);
    return event ? event : VMetadata::from(body);
}

} // namespace vosket
