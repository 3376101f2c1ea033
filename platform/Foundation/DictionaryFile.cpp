/*
 * Reads a property list in steps, and each step that fails ends with its own reason in damage. A
 * file that does not exist is no damage: both members stay empty, so a caller can tell it from a
 * broken one.
 */
#include "platform/Foundation/DictionaryFile.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/PropertyList.hpp"

namespace platform {
namespace {

DictionaryFile damaged(std::string reason) {
    return {.dictionary = std::nullopt, .damage = std::move(reason)};
}

/// The binary form is bytes; the XML form must be text.
bool isUnreadableText(std::span<const std::byte> bytes) {
    // Called only after parsing has failed, to choose the better reason. The binary header is
    // excluded because binary content is rarely valid UTF-8 and would be blamed for that.
    const std::string_view text = asText(bytes);
    return !text.starts_with("bplist00") && !isValidUTF8(text);
}

} // namespace

DictionaryFile readDictionaryFile(const std::filesystem::path& path) {
    if (!FileManager::fileExists(path)) {
        return {};
    }
    Data bytes;
    try {
        bytes = FileManager::read(path);
    } catch (const NSError& error) {
        return damaged(error.localizedDescription());
    }
    if (bytes.empty()) {
        return damaged("it is empty");
    }
    const auto root = parsePropertyList(bytes);
    if (!root) {
        return damaged(isUnreadableText(bytes) ? "it is not UTF-8" : "it is not a property list, or is cut short");
    }
    if (const Dictionary* dictionary = root->asDictionary()) {
        return {.dictionary = *dictionary, .damage = std::nullopt};
    }
    return damaged("it holds no dictionary at the top");
}

} // namespace platform
