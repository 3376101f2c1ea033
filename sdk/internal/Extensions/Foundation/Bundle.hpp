#pragma once

#include "platform/Foundation/NSBundle.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Nothing unless the bundle has the resource and it is a property list with a dictionary at the top. A file that is
/// there but gives no dictionary has its damaged-file line, once.
std::optional<Dictionary> v_infoDictionary(const NSBundle& bundle, std::optional<std::string_view> name,
                                           std::optional<std::string_view> type);

} // namespace vosket
