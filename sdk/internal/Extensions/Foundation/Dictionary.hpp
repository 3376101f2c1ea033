#pragma once

#include "platform/Foundation/Value.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Pretty-printed. Nothing when the dictionary holds what JSON cannot carry.
std::optional<std::string> v_toJSON(const Dictionary& dictionary);

/// Nothing unless the text is JSON with an object at the top.
std::optional<Dictionary> v_toNSDictionary(std::string_view json);
std::optional<Dictionary> v_toNSDictionary(std::span<const std::byte> json);

/// Dictionaries are values, so the copy shares nothing with the original at any depth.
inline Dictionary v_deepCopy(const Dictionary& dictionary) {
    return dictionary;
}

} // namespace vosket
