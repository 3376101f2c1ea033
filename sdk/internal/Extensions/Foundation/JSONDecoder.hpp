#pragma once

#include "platform/Foundation/JSONDecoder.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

inline JSONDecoder jsonDecoderWithKeyDecoding(JSONDecoder::KeyDecodingStrategy strategy) {
    return {.keyDecodingStrategy = strategy};
}

} // namespace vosket
