#include "platform/Runtime/Diagnostics.hpp"

#include "platform/Runtime/detail/GLibOwners.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace platform {
namespace {

/// A single call holds the stream's lock for the whole line. C streams also work before `main` and during exit.
void writeLine(std::FILE* stream, std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

std::string timestamp() {
    const Owned<GDateTime, g_date_time_unref> now(g_date_time_new_now_local());
    std::string text = takeString(g_date_time_format(now.get(), "%F %T.%f"));
    text.resize(text.size() - 3);
    return text;
}

} // namespace

void NSLog(std::string_view message) {
    std::string line = timestamp() + ' ' + program_invocation_short_name + '[' + std::to_string(getpid()) + "] ";
    writeLine(stderr, std::move(line).append(message));
}

void print(std::string_view line) {
    writeLine(stdout, std::string(line));
}

void debugPrint(std::string_view text) {
    std::string line = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\' || character == '\n') {
            line += '\\';
        }
        line += character == '\n' ? 'n' : character;
    }
    writeLine(stdout, line + '"');
}

void fatalError(std::string_view message) {
    NSLog(std::string("Fatal error: ").append(message));
    std::abort();
}

void runGuarded(FunctionRef<void()> work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        NSLog(std::string("Uncaught exception: ") + error.what());
    } catch (...) {
        NSLog("Uncaught exception of an unknown type");
    }
}

} // namespace platform
