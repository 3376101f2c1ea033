#pragma once

#include "platform/Foundation/Coding.hpp"

namespace platform {

/// Decodes JSON text into a type. Every failure, malformed text included, is a `DecodingError`.
class PLATFORM_EXPORT JSONDecoder {
public:
    /// `convertFromSnakeCase` reads the key "title_text" as "titleText" and leaves keys without underscores alone.
    enum class KeyDecodingStrategy { useDefaultKeys, convertFromSnakeCase };

    KeyDecodingStrategy keyDecodingStrategy = KeyDecodingStrategy::useDefaultKeys;

    /// The document with its keys converted, for a `Decoder` to read.
    Value document(std::span<const std::byte> json) const;

    template <Decodable T>
    T decode(std::span<const std::byte> json) const {
        const Value root = document(json);
        return Decoder(root).decode<T>();
    }
};

} // namespace platform
