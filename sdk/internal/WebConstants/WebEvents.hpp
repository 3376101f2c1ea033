#pragma once

#include "sdk/internal/Constants.hpp"
#include "sdk/internal/Systems/WebContent/Events/PlainEvents.hpp"
#include "sdk/internal/Systems/WebContent/Events/VClipboardMetadata.hpp"
#include "sdk/internal/Systems/WebContent/Events/VDMServiceMetadata.hpp"
#include "sdk/internal/Systems/WebContent/Events/VOfferingClickedMetadata.hpp"
#include "sdk/internal/Systems/WebContent/Events/VPresentUIMetadata.hpp"
#include "sdk/internal/Systems/WebContent/Events/VShareMetadata.hpp"
#include "sdk/internal/Systems/WebContent/Events/VUserInfoMetadata.hpp"

namespace vosket {

/// What the page says to the SDK: messages of the form `{name: "…", payload: {…}}`.
struct MobileSDKConstants::WebEvents {
    using Name = WebEventName;

    /// An object of the class that the message's name calls for, or a plain `VMetadata` when the message lacks what
    /// that class needs. Null when the name is missing or unknown.
    static std::shared_ptr<VMetadata> event(const Dictionary& body);
};

} // namespace vosket
