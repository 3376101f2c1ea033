/*
 * Builds the offering that a click in the page gives to the host, and registers its class with the
 * runtime; both constructors here end in the base class, which stores the offering and the extra
 * content.
 */
#include "sdk/public/Offering/VosketOfferingResponse.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/Systems/WebContent/Events/VOfferingClickedMetadata.hpp"

namespace vosket {
namespace {

std::shared_ptr<NSObject> initWithEvent(const VOfferingClickedMetadata& event) {
    return offeringResponseWithEvent(event);
}

} // namespace

// Missing extra content becomes an empty dictionary, so the base gets a dictionary in either case.
VosketOfferingResponse::VosketOfferingResponse(Dictionary offering, std::optional<Dictionary> extra)
    : _VosketOfferingData(std::move(offering), std::move(extra).value_or(Dictionary())) {}

VosketOfferingResponse::VosketOfferingResponse(const VosketOfferingRequest& request)
    : VosketOfferingResponse(request.originalOffering(), request.extraAppContent()) {}

Class& VosketOfferingResponse::staticClass() {
    // Built on the first call; other threads that ask meanwhile wait for it.
    static Class& cls = ClassBuilder<VosketOfferingResponse, _VosketOfferingData>()
                            .initializer<>("init")
                            .initializer<Dictionary, std::optional<Dictionary>>("initWithOffering:extra:")
                            .initializer<VosketOfferingRequest>("initWithRequest:")
                            .classMethod("initWithEvent:", &initWithEvent)
                            .method("directUrl", &VosketOfferingResponse::directUrl)
                            .build();
    return cls;
}

std::optional<URL> VosketOfferingResponse::directUrl() const {
    // An entry that is not text gives null here, and so no URL.
    const std::string* text = valueFor(originalOffering(), "directURL").asString();
    return text != nullptr ? URL::fromString(*text) : std::nullopt;
}

} // namespace vosket
