#pragma once

#include "sdk/internal/Systems/WebContent/Events/VMetadata.hpp"

namespace vosket {

/// The page asks to copy a text.
class VClipboardMetadata final : public VNamedMetadata<VClipboardMetadata, WebEventName::clipboard> {
public:
    using VNamedMetadata::VNamedMetadata;

    std::optional<std::string> textToCopy() const {
        const std::string* text = parameter("text").asString();
        return text != nullptr ? std::optional(*text) : std::nullopt;
    }
};

} // namespace vosket
