#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

namespace vosket {

/// Where a log call stands. As a default argument, `= {}`, it names the caller.
struct CallSite {
    explicit(false)
        CallSite(const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                 std::int64_t line = __builtin_LINE(), std::source_location location = std::source_location::current())
        : function(function), file(file), line(line), signature(location.function_name()) {}

    /// The function's short name; in a lambda, that of the function around it.
    std::string_view functionName() const;

    const char* function;
    const char* file;
    std::int64_t line;
    const char* signature;
};

} // namespace vosket
