/*
 * Picks the name and the payload out of a page message and builds an event from them, treating
 * values of the wrong kind as missing.
 */
#include "sdk/internal/Systems/WebContent/Events/VMetadata.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VMetadata::~VMetadata() {
    logDeallocation(*this, DeallocationLine::plain);
}

std::optional<WebEventName> VMetadata::nameIn(const Dictionary& body) {
    const std::string* name = valueFor(body, "name").asString();
    return name != nullptr ? webEventNameFromString(*name) : std::nullopt;
}

std::shared_ptr<VMetadata> VMetadata::from(const Dictionary& body) {
    const auto name = nameIn(body);
    // The name is required but the payload is not: a message with only a known name gives an event
    // with an empty payload.
    return name ? make<VMetadata>(*name, payloadIn(body)) : nullptr;
}

Dictionary VMetadata::payloadIn(const Dictionary& body) {
    const Dictionary* payload = valueFor(body, "payload").asDictionary();
    return payload != nullptr ? *payload : Dictionary();
}

std::string VMetadata::textOrEmpty(const Value& value) {
    const std::string* text = value.asString();
    return text != nullptr ? *text : std::string();
}

} // namespace vosket
