#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// libplist recurses without a limit, and copies a shared object for every reference to it. These keep from it whatever
// would overflow the stack or exhaust the memory.

namespace platform {

/// The document with nothing but its elements and their text, so that no comment or attribute can make libplist see
/// another nesting than the one measured here. Nothing when it is not well-formed XML, holds a malformed number or is
/// nested too deeply.
std::optional<std::string> plainXMLWithinLimits(std::string_view xml);

/// False when the list is damaged, cyclic or nested too deeply, or would unfold out of all proportion to its size.
bool isBinaryListWithinLimits(std::span<const std::byte> bytes);

} // namespace platform
