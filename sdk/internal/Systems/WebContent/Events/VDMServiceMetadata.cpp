/*
 * Reads the fields of a direct-message request out of the event's payload.
 */
#include "sdk/internal/Systems/WebContent/Events/VDMServiceMetadata.hpp"

namespace vosket {

std::optional<VDMServiceMetadata::WhatsappData> VDMServiceMetadata::whatsappData() const {
    // The comparison is exact, so `WhatsApp` yields nothing, as does a missing name, which reads
    // as empty.
    if (textOrEmpty(parameter("serviceName")) != "whatsapp") {
        return std::nullopt;
    }
    return WhatsappData{.number = textOrEmpty(parameter("number")),
                        .text = textOrEmpty(parameter("text")),
                        .link = textOrEmpty(parameter("link"))};
}

} // namespace vosket
