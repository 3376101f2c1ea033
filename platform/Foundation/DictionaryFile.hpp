#pragma once

#include "platform/Foundation/Value.hpp"

#include <filesystem>

namespace platform {

/// What became of reading a property-list file that should hold a dictionary.
struct DictionaryFile {
    /// Nothing when there is no file, or it is damaged.
    std::optional<Dictionary> dictionary;
    /// Why a file that is there gave no dictionary: unreadable, empty, not UTF-8, not a property list, or not a
    /// dictionary at the top. Nothing when it did, or when there is no file.
    std::optional<std::string> damage;
};

PLATFORM_EXPORT DictionaryFile readDictionaryFile(const std::filesystem::path& path);

} // namespace platform
