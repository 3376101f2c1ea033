#pragma once

#include <filesystem>

namespace platform {

/// The file of the running program.
std::filesystem::path executablePath();

/// The file of the library or executable whose code or data holds `address`; the executable's when none does.
std::filesystem::path pathOfImageHolding(const void* address);

} // namespace platform
