#pragma once

#include "platform/Foundation/Value.hpp"

#include <optional>
#include <span>

namespace platform {

/// Reads a property list's binary form. Nothing when it is damaged, cyclic, nested too deeply or holds a value that
/// `Value` cannot carry exactly, or when its shared objects would unfold out of all proportion to its size.
std::optional<Value> readBinaryPropertyList(std::span<const std::byte> bytes);

} // namespace platform
