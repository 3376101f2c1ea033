#pragma once

#include "sdk/internal/Systems/WebContent/Events/VMetadata.hpp"

// The events that say all by their name.

namespace vosket {

/// The page's session has started, and it takes commands.
class VInitiatedMetadata final : public VNamedMetadata<VInitiatedMetadata, WebEventName::initiated> {
public:
    using VNamedMetadata::VNamedMetadata;
};

/// The page has its content.
class VLoadedMetadata final : public VNamedMetadata<VLoadedMetadata, WebEventName::loaded> {
public:
    using VNamedMetadata::VNamedMetadata;
};

/// The page asks for the small face.
class VMinimizeDisplayMetadata final : public VNamedMetadata<VMinimizeDisplayMetadata, WebEventName::minimize> {
public:
    using VNamedMetadata::VNamedMetadata;
};

/// The page asks for the large face.
class VMaximizeDisplayMetadata final : public VNamedMetadata<VMaximizeDisplayMetadata, WebEventName::maximize> {
public:
    using VNamedMetadata::VNamedMetadata;
};

/// The page asks to be hidden.
class VLeaveMetadata final : public VNamedMetadata<VLeaveMetadata, WebEventName::leave> {
public:
    using VNamedMetadata::VNamedMetadata;
};

/// The page asks for the snackbar.
class VSnackbarMetadata final : public VNamedMetadata<VSnackbarMetadata, WebEventName::showSnackbar> {
public:
    using VNamedMetadata::VNamedMetadata;
};

} // namespace vosket
