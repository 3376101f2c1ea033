/*
 * Maps C++ types to and from Value through specialisations of Coding, chosen at compile time.
 * Scalars are read by the functions in Decoder.cpp and then narrowed here with a range check,
 * while vectors recurse into their element type. A failure goes through Decoder::fail, which adds
 * the path of the value.
 */
#pragma once

#include "platform/Foundation/Decoder.hpp"

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace platform {

// The members of Coding carry their own constraints, so a type without a usable decode makes this
// false instead of breaking the build.
template <class T>
concept Decodable = requires(const Decoder& decoder) {
    Coding<T>::decode(decoder);
};

template <class T>
concept Encodable = requires(const T& value) {
    { Coding<T>::encode(value) } -> std::same_as<Value>;
};

template <Encodable T>
Value encode(const T& value) {
    return Coding<T>::encode(value);
}

/// A class decodes through a constructor that takes the `Decoder`, and encodes through `Value encode() const`.
template <class T>
struct Coding {
    // Each direction has its own constraint, so a class may support decoding alone or encoding
    // alone.
    static T decode(const Decoder& decoder) requires std::constructible_from<T, const Decoder&> { return T(decoder); }

    static Value encode(const T& value) requires std::same_as<decltype(value.encode()), Value> {
        return value.encode();
    }
};

// A full specialisation is preferred to the one for integral types, which bool would match too;
// std::in_range does not accept bool.
template <>
struct PLATFORM_EXPORT Coding<bool> {
    static bool decode(const Decoder& decoder);
    static Value encode(bool flag) { return flag; }
};

template <>
struct PLATFORM_EXPORT Coding<std::string> {
    static std::string decode(const Decoder& decoder);
    static Value encode(const std::string& text) { return text; }
};

PLATFORM_EXPORT std::int64_t decodeInteger(const Decoder& decoder);
PLATFORM_EXPORT double decodeNumber(const Decoder& decoder);

template <std::integral Integer>
struct Coding<Integer> {
    static Integer decode(const Decoder& decoder) {
        const std::int64_t number = decodeInteger(decoder);
        // The cast alone would wrap: 300 read as std::uint8_t would become 44. As every integer
        // arrives as std::int64_t, a std::uint64_t can be read only up to 9223372036854775807.
        if (!std::in_range<Integer>(number)) {
            decoder.fail(DecodingError::Kind::dataCorrupted, std::to_string(number) + " is out of range");
        }
        return static_cast<Integer>(number);
    }
    static Value encode(Integer number) { return number; }
};

template <std::floating_point Number>
struct Coding<Number> {
    static Number decode(const Decoder& decoder) {
        const double number = decodeNumber(decoder);
        // Converting a double beyond the range of a float is undefined, so 1e39 fails here. For
        // double itself only an infinity fails. NaN compares false and passes.
        if (std::abs(number) > static_cast<double>(std::numeric_limits<Number>::max())) {
            decoder.fail(DecodingError::Kind::dataCorrupted, decoder.value().description() + " is out of range");
        }
        return static_cast<Number>(number);
    }
    static Value encode(Number number) { return static_cast<double>(number); }
};

template <class Element>
struct Coding<std::vector<Element>> {
    static std::vector<Element> decode(const Decoder& decoder) requires Decodable<Element> {
        std::vector<Element> list;
        for (const Decoder& element : decoder.elements()) {
            // The element's decoder carries its index in the path, so an error names the element;
            // the first failure abandons the whole list.
            list.push_back(element.decode<Element>());
        }
        return list;
    }

    static Value encode(const std::vector<Element>& list) requires Encodable<Element> {
        Array array;
        for (const auto& element : list) {
            array.push_back(Coding<Element>::encode(element));
        }
        return array;
    }
};

} // namespace platform
