#pragma once

#include "platform/Foundation/Value.hpp"

#include <filesystem>

namespace platform {

/// Reads the XML or the binary form. Nothing when it is malformed or nested too deeply, when it holds a number or a
/// date that a `Value` cannot carry exactly, or when a binary list would unfold out of all proportion to its size.
PLATFORM_EXPORT std::optional<Value> parsePropertyList(std::span<const std::byte> bytes);

/// Nothing unless the file can be read and is a property list with a dictionary at the top.
PLATFORM_EXPORT std::optional<Dictionary> dictionaryWithContentsOfFile(const std::filesystem::path& path);

/// Writes the XML form, whose dates are whole seconds; or the binary form where the value holds what XML cannot carry:
/// -0.0, or text with U+FFFE, U+FFFF or a control character other than tab, line feed and carriage return. Nothing when
/// the value is nested too deeply, or holds a null, text that is not UTF-8 or has U+0000 in it, or a date more than 68
/// years from 2001.
PLATFORM_EXPORT std::optional<Data> writePropertyList(const Value& value);

} // namespace platform
