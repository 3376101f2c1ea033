#pragma once

#include "platform/Foundation/Data.hpp"
#include "platform/Foundation/URL.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

// The extended attributes of the file that a URL names; any other URL counts as a missing file.
// Failures are thrown as `NSError`, in `NSPOSIXErrorDomain`.

/// Nothing when the attribute, or the file, cannot be found.
std::optional<Data> V_extendedAttribute(const URL& url, std::string_view name);

void V_setExtendedAttribute(const URL& url, std::span<const std::byte> data, std::string_view name);
void V_removeExtendedAttribute(const URL& url, std::string_view name);
std::vector<std::string> V_listExtendedAttributes(const URL& url);

} // namespace vosket
