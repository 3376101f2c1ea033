#pragma once

#include "sdk/internal/Systems/WebContent/Events/VMetadata.hpp"

namespace vosket {

/// The page asks to open a direct-message service.
class VDMServiceMetadata final : public VNamedMetadata<VDMServiceMetadata, WebEventName::openDMService> {
public:
    /// A text that is missing is empty.
    struct WhatsappData {
        std::string number;
        std::string text;
        std::string link;

        bool operator==(const WhatsappData&) const = default;
    };

    using VNamedMetadata::VNamedMetadata;

    /// Nothing when the page names another service, or none.
    std::optional<WhatsappData> whatsappData() const;
};

} // namespace vosket
