/*
 * Parses JSON and, when the strategy asks for it, rebuilds the whole tree with converted keys
 * before a `Decoder` reads it.
 */
#include "platform/Foundation/JSONDecoder.hpp"

#include "platform/Foundation/JSON.hpp"

#include <glib.h>

namespace platform {
namespace {

/// Underscores at either end of the key stay.
std::string camelCase(const std::string& key) {
    const std::size_t first = key.find_first_not_of('_');
    const std::size_t last = key.find_last_not_of('_');
    // Returns the key as it is when it has nothing but underscores, or none between its first and
    // last other character; `npos` is greater than `last` too. So "_titleText" keeps its capital,
    // which the loop below would lower.
    if (first == std::string::npos || key.find('_', first) > last) {
        return key;
    }
    std::string name = key.substr(0, first);
    bool startsWord = false;
    for (const char character : std::string_view(key).substr(first, last - first + 1)) {
        if (character != '_') {
            // The first word becomes lower case, and each later one gets a capital followed by
            // lower case: "_title_TEXT_" gives "_titleText_". Several underscores in a row count
            // as one break.
            name += startsWord ? g_ascii_toupper(character) : g_ascii_tolower(character);
        }
        startsWord = character == '_';
    }
    return name.append(key, last + 1);
}

Value withCamelCaseKeys(const Value& value) {
    if (const Array* array = value.asArray()) {
        Array converted;
        for (const Value& element : *array) {
            converted.push_back(withCamelCaseKeys(element));
        }
        return converted;
    }
    if (const Dictionary* dictionary = value.asDictionary()) {
        Dictionary converted;
        for (const auto& [key, member] : *dictionary) {
            // Of two spellings of one key, the one that needs no conversion wins.
            if (std::string name = camelCase(key); name == key || !dictionary->contains(name)) {
                converted.emplace(std::move(name), withCamelCaseKeys(member));
            }
        }
        return converted;
    }
    return value;
}

} // namespace

Value JSONDecoder::document(std::span<const std::byte> json) const {
    auto root = parseJSON(asText(json));
    if (!root) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, {}, "the data is not valid JSON");
    }
    if (keyDecodingStrategy == KeyDecodingStrategy::convertFromSnakeCase) {
        return withCamelCaseKeys(*root);
    }
    return std::move(*root);
}

} // namespace platform
