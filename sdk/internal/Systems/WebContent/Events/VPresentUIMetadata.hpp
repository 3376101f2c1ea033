/*
 * Carries the display mode that the page wants to be shown in.
 */
#pragma once

#include "sdk/internal/Systems/Presentation/Controller/ContentMode.hpp"
#include "sdk/internal/Systems/WebContent/Events/VMetadata.hpp"

namespace vosket {

/// The page asks to be shown.
class VPresentUIMetadata final : public VNamedMetadata<VPresentUIMetadata, WebEventName::presentUI> {
public:
    using VNamedMetadata::VNamedMetadata;

    // A missing mode goes to `contentModeFromString` as an empty text.
    ContentMode displayMode() const { return contentModeFromString(textOrEmpty(parameter("mode"))); }
};

} // namespace vosket
