/*
 * Takes the user's locale from the first of three environment variables that is set and not empty.
 */
#include "platform/Foundation/Locale.hpp"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

std::string_view localeSetting() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

Locale Locale::current() {
    const std::string_view setting = localeSetting();
    // Cuts off encoding and modifier: "de_DE.UTF-8" gives "de_DE", while "C.UTF-8" gives "C" and
    // so ends as "en_US". A name with a slash is a path, not a language.
    const std::string_view name = setting.substr(0, setting.find_first_of(".@"));
    const bool namesLanguage = !name.empty() && name != "C" && name != "POSIX" && name.find('/') == name.npos;
    return {.identifier = std::string(namesLanguage ? name : "en_US")};
}

} // namespace platform
