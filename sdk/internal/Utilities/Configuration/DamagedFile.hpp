#pragma once

#include "platform/Foundation/NSUserDefaults.hpp"
#include "sdk/internal/Namespace.hpp"

#include <filesystem>
#include <string_view>

namespace vosket {

/// The error line for a file of the host's or of the SDK's that is there but cannot be read or decoded: one a file in
/// each process, however often it is read. It is printed whatever the host's log switches say.
void logDamagedFile(const std::filesystem::path& file, std::string_view reason);

/// Those of the host's Info.plist and of the SDK's defaults, which the platform has read.
void reportDamagedSettings(const NSUserDefaults& defaults);

} // namespace vosket
