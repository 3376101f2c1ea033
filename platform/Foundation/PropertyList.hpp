#pragma once

#include "platform/Foundation/Value.hpp"

#include <filesystem>

namespace platform {

/// Reads the XML or the binary form. Nothing when it is malformed or nested too deeply, when it holds a number or a
/// date that a `Value` cannot carry exactly, when XML is declared in an encoding other than UTF-8, US-ASCII and
/// ISO-8859-1, or when a binary list would unfold to more than 4 MiB and 64 bytes for each of its own bytes.
PLATFORM_EXPORT std::optional<Value> parsePropertyList(std::span<const std::byte> bytes);

/// Nothing unless the file can be read and is a property list with a dictionary at the top.
PLATFORM_EXPORT std::optional<Dictionary> dictionaryWithContentsOfFile(const std::filesystem::path& path);

/// Writes the XML form, whose dates are whole seconds. Where the value holds text that XML cannot carry (U+FFFE,
/// U+FFFF, or a control character but tab, line feed and carriage return), it writes the binary form, whose dates lie
/// within 68 years of 2001. Nothing when the value is nested too deeply, or holds a null, or text that is not UTF-8 or
/// has U+0000 in it.
PLATFORM_EXPORT std::optional<Data> writePropertyList(const Value& value);

} // namespace platform
