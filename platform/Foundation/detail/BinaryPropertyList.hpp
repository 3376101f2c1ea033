#pragma once

#include "platform/Foundation/Value.hpp"

#include <optional>
#include <span>

namespace platform {

/// Reads a property list's binary form. Nothing when it is damaged, cyclic, nested too deeply or holds a value that
/// `Value` cannot carry exactly, or when its shared objects would unfold beyond the `UnfoldingBudget` of its size.
std::optional<Value> readBinaryPropertyList(std::span<const std::byte> bytes);

/// Writes the binary form with libplist, whose dates are whole seconds within 68 years of 2001. Nothing when the value
/// is nested too deeply, or holds a null, or text that is not UTF-8 or has U+0000 in it.
std::optional<Data> writeBinaryPropertyList(const Value& value);

} // namespace platform
