#pragma once

#include "platform/Foundation/Value.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Reads a property list's XML form on GLib's XML parser, which does not recurse. Nothing when the document is not
/// well-formed, not a property list, nested too deeply or holds a value that `Value` cannot carry exactly, or when it
/// is declared in an encoding other than UTF-8, US-ASCII and ISO-8859-1.
std::optional<Value> readXMLPropertyList(std::string_view xml);

/// Dates are written in whole seconds. Nothing when the value is nested too deeply, or holds a null, or text that is
/// not UTF-8 or has a character that XML cannot carry: U+0000 to U+001F but tab, line feed and carriage return, U+FFFE
/// and U+FFFF.
std::optional<std::string> writeXMLPropertyList(const Value& value);

} // namespace platform
