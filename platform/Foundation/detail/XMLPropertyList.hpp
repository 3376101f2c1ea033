#pragma once

#include "platform/Foundation/Value.hpp"

#include <optional>
#include <string_view>

namespace platform {

/// Reads a property list's XML form on GLib's XML parser, which does not recurse. Nothing when the document is not
/// well-formed, not a property list, nested too deeply or holds a value that `Value` cannot carry exactly.
std::optional<Value> readXMLPropertyList(std::string_view xml);

} // namespace platform
