/*
 * Walks a Value tree and turns each mismatch into a DecodingError that names the place. Child
 * decoders point at values inside the same document and extend the parent's path by a key or an
 * index. The scalar readers used by Coding.hpp share expect, which tells a null from a value of
 * the wrong kind.
 */
#include "platform/Foundation/Decoder.hpp"

#include "platform/Foundation/Coding.hpp"

namespace platform {
namespace {

/// What one of the value's accessors answered, or the failure that it is not of that kind.
template <class Found>
decltype(auto) expect(const Decoder& decoder, const Found& found, const std::string& kind) {
    // Tests whether there is an answer, not what it is, so a Boolean that is false still counts as
    // found. The result is a reference, which lets objectOf hand out the dictionary without a
    // copy.
    if (found) {
        return *found;
    }
    if (decoder.value().isNull()) {
        decoder.fail(DecodingError::Kind::valueNotFound, "expected " + kind + " but found null");
    }
    decoder.fail(DecodingError::Kind::typeMismatch, "expected " + kind);
}

const Dictionary& objectOf(const Decoder& decoder) {
    return expect(decoder, decoder.value().asDictionary(), "an object");
}

std::string pathOfMember(const std::string& path, std::string_view key) {
    // No dot goes before the first key: "" and "a" give "a", then "a" and "b" give "a.b".
    return std::string(path).append(path.empty() ? "" : ".").append(key);
}

} // namespace

DecodingError::DecodingError(Kind kind, const std::string& codingPath, const std::string& reason)
    : std::runtime_error(codingPath.empty() ? reason : codingPath + ": " + reason), kind_(kind) {}

Decoder::Decoder(const Value& value, std::string codingPath) : value_(&value), codingPath_(std::move(codingPath)) {}

Decoder Decoder::member(std::string_view key) const {
    const Dictionary& object = objectOf(*this);
    const auto entry = object.find(key);
    if (entry == object.end()) {
        // Thrown directly rather than through fail, so that the path includes the missing key and
        // not just the object that lacks it.
        throw DecodingError(DecodingError::Kind::keyNotFound, pathOfMember(codingPath_, key), "the key is missing");
    }
    return Decoder(entry->second, pathOfMember(codingPath_, key));
}

std::optional<Decoder> Decoder::memberIfPresent(std::string_view key) const {
    // The object check comes first, so a value of another kind throws instead of passing for an
    // absent key.
    return valueFor(objectOf(*this), key).isNull() ? std::nullopt : std::optional(member(key));
}

std::vector<Decoder> Decoder::elements() const {
    std::vector<Decoder> decoders;
    for (const Value& element : expect(*this, value_->asArray(), "an array")) {
        // One decoder is added for each element, so the size so far is the index: the third
        // element of "list" gets "list[2]".
        decoders.emplace_back(element, codingPath_ + '[' + std::to_string(decoders.size()) + ']');
    }
    return decoders;
}

void Decoder::fail(DecodingError::Kind kind, const std::string& reason) const {
    throw DecodingError(kind, codingPath_, reason);
}

bool Coding<bool>::decode(const Decoder& decoder) {
    return expect(decoder, decoder.value().asBool(), "a Boolean");
}

std::string Coding<std::string>::decode(const Decoder& decoder) {
    return expect(decoder, decoder.value().asString(), "a string");
}

std::int64_t decodeInteger(const Decoder& decoder) {
    const Value& value = decoder.value();
    // A number without an integer form is reported as corrupted data. A value that is no number
    // goes on to expect, which reports a null or a type mismatch.
    if (value.asNumber() && !value.asInteger()) {
        decoder.fail(DecodingError::Kind::dataCorrupted, value.description() + " does not fit in an integer");
    }
    return expect(decoder, value.asInteger(), "an integer");
}

double decodeNumber(const Decoder& decoder) {
    return expect(decoder, decoder.value().asNumber(), "a number");
}

} // namespace platform
