#pragma once

#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Systems/WebContent/Events/WebEventName.hpp"

namespace vosket {

/// One event of the page. It never changes. A parameter of another kind than expected counts as missing.
class VMetadata : public NSObject {
public:
    VMetadata(WebEventName name, Dictionary payload) : name_(name), payload_(std::move(payload)) {}
    ~VMetadata() override;

    /// Nothing when the message names no event.
    static std::optional<WebEventName> nameIn(const Dictionary& body);

    /// Null when the message names no event.
    static std::shared_ptr<VMetadata> from(const Dictionary& body);

    WebEventName name() const { return name_; }
    const Dictionary& payload() const { return payload_; }

    std::string debugDescription() const { return description(); }

protected:
    static Dictionary payloadIn(const Dictionary& body);
    static std::string textOrEmpty(const Value& value);

    const Value& parameter(std::string_view key) const { return valueFor(payload_, key); }

private:
    WebEventName name_;
    Dictionary payload_;
};

/// The base of the class `Event`, whose objects all have one name.
template <class Event, WebEventName eventName>
class VNamedMetadata : public VMetadata {
public:
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): the events inherit it, so it must be public.
    explicit VNamedMetadata(Dictionary payload = {}) : VMetadata(eventName, std::move(payload)) {}

    /// Null unless the message names this event.
    static std::shared_ptr<Event> from(const Dictionary& body) {
        return nameIn(body) == eventName ? make<Event>(payloadIn(body)) : nullptr;
    }
};

} // namespace vosket
