/*
 * Keeps the archive in one dictionary, where encoding under a key already present replaces its
 * value, and decodes integers by way of `decodeValue`.
 */
#include "platform/Foundation/NSCoder.hpp"

namespace platform {

void NSCoder::encodeInteger(std::int64_t number, std::string key) {
    archive_.insert_or_assign(std::move(key), number);
}

std::int64_t NSCoder::decodeInteger(std::string_view key) const {
    return decodeValue(key).asInteger().value_or(0);
}

const Value& NSCoder::decodeValue(std::string_view key) const {
    return valueFor(archive_, key);
}

} // namespace platform
