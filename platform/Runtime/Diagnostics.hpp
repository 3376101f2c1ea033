#pragma once

#include "platform/Runtime/Export.hpp"
#include "platform/Runtime/FunctionRef.hpp"

#include <string_view>

namespace platform {

/// The platform's log: one line on standard error, after the time and the program's name.
PLATFORM_EXPORT void NSLog(std::string_view message);

/// One line on standard output, written at once. Lines of different threads never mix.
PLATFORM_EXPORT void print(std::string_view line);

/// Prints the text in quotes, with quotes, backslashes and line breaks escaped.
PLATFORM_EXPORT void debugPrint(std::string_view text);

/// Logs the message and stops the process.
[[noreturn]] PLATFORM_EXPORT void fatalError(std::string_view message);

/// Runs work that no exception may leave, such as a callback of a C library. An exception is logged and dropped.
PLATFORM_EXPORT void runGuarded(FunctionRef<void()> work) noexcept;

} // namespace platform
