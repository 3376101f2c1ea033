#pragma once

#include "platform/Runtime/detail/GLibOwners.hpp"
#include "platform/UI/Text.hpp"

#include <pango/pango.h>

namespace platform {

/// The one way in which text is laid out, so that it is drawn as it was measured.
OwnedObject<PangoLayout> layOut(const Text& text, std::optional<CGFloat> width);

} // namespace platform
