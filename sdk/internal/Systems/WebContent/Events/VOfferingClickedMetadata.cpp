/*
 * Takes the clicked offering and its navigation data out of the event's nested `offering`
 * parameter and turns them into a response.
 */
#include "sdk/internal/Systems/WebContent/Events/VOfferingClickedMetadata.hpp"

#include "sdk/public/Offering/VosketOfferingResponse.hpp"

namespace vosket {

std::optional<Dictionary> VOfferingClickedMetadata::originalOffering() const {
    return offeringEntry("offeringContent");
}

std::optional<Dictionary> VOfferingClickedMetadata::appNavigationData() const {
    return offeringEntry("appNavigationData");
}

std::optional<Dictionary> VOfferingClickedMetadata::offeringEntry(std::string_view key) const {
    const Dictionary* entry = parameter("offering")[key].asDictionary();
    return entry != nullptr ? std::optional(*entry) : std::nullopt;
}

std::shared_ptr<VosketOfferingResponse> offeringResponseWithEvent(const VOfferingClickedMetadata& event) {
    auto offering = event.originalOffering();
    // The navigation data may be missing, but the offering may not. The moved dictionary is a
    // local copy, so the event keeps its own.
    return offering ? make<VosketOfferingResponse>(std::move(*offering), event.appNavigationData()) : nullptr;
}

} // namespace vosket
