/*
 * Reads the target service, the link and the share elements from a share event, and maps services
 * to and from their texts.
 */
#include "sdk/internal/Systems/WebContent/Events/VShareMetadata.hpp"

#include "sdk/internal/Systems/WebContent/RawValues.hpp"

namespace vosket {
namespace {

// The order must match `SupportedOptions`, so a new service goes into both at the same place,
// before `unknown`.
constexpr RawValues<VShareMetadata::SupportedOptions::unknown> services{
    "whatsapp", "clipbord", "messenger", "facebook", "email", "sms", "telegram", "snapchat", "imessage", "unknown",
};

} // namespace

VShareMetadata::SupportedOptions VShareMetadata::service() const {
    // A text outside the table, such as a missing one that reads as empty, gives `unknown`.
    return services.caseOf(textOrEmpty(parameter("to"))).value_or(SupportedOptions::unknown);
}

std::string VShareMetadata::shareLink() const {
    return textOrEmpty(parameter("link"));
}

VShareMetadata::ShareElementsData VShareMetadata::shareData() const {
    const Value& elements = parameter("shareElements");
    return {.title = textOrEmpty(elements["title"]),
            .image = textOrEmpty(elements["image"]),
            .text = textOrEmpty(elements["text"]),
            .link = textOrEmpty(elements["link"])};
}

std::string_view description(VShareMetadata::SupportedOptions option) {
    return services.textOf(option);
}

} // namespace vosket
