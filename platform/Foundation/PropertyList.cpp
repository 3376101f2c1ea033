#include "platform/Foundation/PropertyList.hpp"

#include "platform/Foundation/DictionaryFile.hpp"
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
    return readDictionaryFile(path).dictionary;
}

std::optional<Data> writePropertyList(const Value& value) {
    if (const auto xml = writeXMLPropertyList(value)) {
        return dataFromText(*xml);
    }
    return writeBinaryPropertyList(value);
}

} // namespace platform
