#include "sdk/internal/Extensions/Foundation/Dictionary.hpp"

#include "platform/Foundation/JSON.hpp"

namespace vosket {

std::optional<std::string> v_toJSON(const Dictionary& dictionary) {
    return writeJSON(dictionary, JSONFormat::prettyPrinted);
}

std::optional<Dictionary> v_toNSDictionary(std::string_view json) {
    const auto value = parseJSON(json);
    const Dictionary* dictionary = value ? value->asDictionary() : nullptr;
    return dictionary != nullptr ? std::optional(*dictionary) : std::nullopt;
}

std::optional<Dictionary> v_toNSDictionary(std::span<const std::byte> json) {
    return v_toNSDictionary(asText(json));
}

} // namespace vosket
