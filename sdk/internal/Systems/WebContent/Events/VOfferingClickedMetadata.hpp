#pragma once

#include "sdk/internal/Systems/WebContent/Events/VMetadata.hpp"

namespace vosket {

class VosketOfferingResponse;

/// The user clicked an offering in the page.
class VOfferingClickedMetadata final : public VNamedMetadata<VOfferingClickedMetadata, WebEventName::offeringClicked> {
public:
    using VNamedMetadata::VNamedMetadata;

    std::optional<Dictionary> originalOffering() const;
    std::optional<Dictionary> appNavigationData() const;

private:
    std::optional<Dictionary> offeringEntry(std::string_view key) const;
};

/// What the host's delegate is given. Null when the event holds no offering.
std::shared_ptr<VosketOfferingResponse> offeringResponseWithEvent(const VOfferingClickedMetadata& event);

} // namespace vosket
