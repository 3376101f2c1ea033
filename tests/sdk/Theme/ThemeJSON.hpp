/*
 * Turns JSON text into an object of the requested type, converting snake case keys on the way, so
 * that "should_snap_to_anchor" is read as shouldSnapToAnchor.
 */
#pragma once

#include "platform/Foundation/JSONDecoder.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Decodes as the manager does.
template <class Object>
std::shared_ptr<const Object> decodeJSON(std::string_view json) {
    const JSONDecoder decoder{JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase};
    const Value document = decoder.document(dataFromText(json));
    return Object::decode(Decoder(document));
}

} // namespace vosket
