#include "platform/Foundation/PropertyList.hpp"

#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/detail/BinaryPropertyList.hpp"
#include "platform/Foundation/detail/XMLPropertyList.hpp"

namespace platform {

std::optional<Value> parsePropertyList(std::span<const std::byte> bytes) {
    if (asText(bytes).starts_with("bplist00")) {
        return readBinaryPropertyList(bytes);
    }
    return readXMLPropertyList(asText(bytes));
}

std::optional<Dictionary> dictionaryWithContentsOfFile(const std::filesystem::path& path) {
    if (!FileManager::fileExists(path)) {
        return std::nullopt;
    }
    try {
        const auto root = parsePropertyList(FileManager::read(path));
        const Dictionary* dictionary = root ? root->asDictionary() : nullptr;
        return dictionary != nullptr ? std::optional(*dictionary) : std::nullopt;
    } catch (const NSError&) {
        return std::nullopt;
    }
}

std::optional<Data> writePropertyList(const Value& value) {
    if (const auto xml = writeXMLPropertyList(value)) {
        return dataFromText(*xml);
    }
    return writeBinaryPropertyList(value);
}

} // namespace platform
