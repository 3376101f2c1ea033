/*
 * Works out the host's folders from the environment and handles whole files through GLib and the
 * standard library. Each folder query reads its variable anew, then appends a name for the host to
 * the base folder. Failures, whether reported by GLib or through errno, leave as `NSError` with
 * the name of a GLib error domain.
 */
#include "platform/Foundation/FileManager.hpp"

#include "platform/Foundation/NSBundle.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/detail/AtomicWrite.hpp"
#include "platform/Foundation/detail/FileName.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

/// The XDG rules say to ignore a variable that holds a relative path.
std::optional<std::filesystem::path> absolutePathIn(const char* variable) {
    // Unset, empty and relative values all give nothing, because the first character has to be a
    // slash.
    const char* value = std::getenv(variable);
    return value != nullptr && *value == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

std::filesystem::path homeFolder() {
    const auto home = absolutePathIn("HOME");
    return home ? *home : g_get_home_dir();
}

/// GLib's own functions for the base folders would keep their first answer.
std::filesystem::path hostFolder(const char* variable, const char* defaultBelowHome) {
    const auto base = absolutePathIn(variable);
    // A host without a bundle identifier goes by its program name. With XDG_CACHE_HOME unset, HOME
    // "/home/user" and a host name "demo" that needs no change, the caches lie in
    // "/home/user/.cache/demo".
    const std::string host = NSBundle::main().bundleIdentifier().value_or(program_invocation_short_name);
    return (base ? *base : homeFolder() / defaultBelowHome) / plainFileName(host);
}

std::filesystem::path dataFolder() {
    return hostFolder("XDG_DATA_HOME", ".local/share");
}

// Reads through the slot unchecked, so call it only after a GLib function has failed and filled
// it.
[[noreturn]] void fail(const ErrorSlot& error) {
    throw NSError(g_quark_to_string(error->domain), error->code, error->message);
}

} // namespace

std::filesystem::path FileManager::documentsDirectory() {
    return dataFolder() / "Documents";
}

std::filesystem::path FileManager::applicationSupportDirectory() {
    return dataFolder() / "Application Support";
}

std::filesystem::path FileManager::cachesDirectory() {
    return hostFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path FileManager::preferencesDirectory() {
    return hostFolder("XDG_CONFIG_HOME", ".config");
}

bool FileManager::fileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

void FileManager::createDirectory(const std::filesystem::path& path) {
    if (g_mkdir_with_parents(path.c_str(), 0700) != 0) {
        // Saved first, since building the message makes further calls that may change errno.
        const int code = errno;
        throw NSError(g_quark_to_string(G_FILE_ERROR), g_file_error_from_errno(code),
                      path.string() + ": " + std::generic_category().message(code));
    }
}

Data FileManager::read(const std::filesystem::path& path) {
    char* contents = nullptr;
    gsize size = 0;
    ErrorSlot error;
    if (!g_file_get_contents(path.c_str(), &contents, &size, error.out())) {
        fail(error);
    }
    // GLib allocated the buffer, so `g_free` has to release it, also when the conversion below
    // throws. The size goes along with the pointer, so a zero byte does not end the data.
    const Owned<char, g_free> owner(contents);
    return dataFromText({contents, size});
}

void FileManager::writeAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    replaceFileAtomically(path, bytes);
}

} // namespace platform
