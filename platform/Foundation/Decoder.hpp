#pragma once

#include "platform/Foundation/Value.hpp"

#include <stdexcept>

namespace platform {

/// `what()` names the path of the value and the reason.
class PLATFORM_EXPORT DecodingError : public std::runtime_error {
public:
    enum class Kind { keyNotFound, valueNotFound, typeMismatch, dataCorrupted };

    DecodingError(Kind kind, const std::string& codingPath, const std::string& reason);

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

/// How a type is decoded and encoded: `static T decode(const Decoder&)` and `static Value encode(const T&)`.
/// Coding.hpp has the common types; others specialise it, or have the members that Coding.hpp describes.
template <class T>
struct Coding;

/// A place in a document that is being decoded. It refers to the value, which must outlive it.
/// Every failure is a `DecodingError`.
class PLATFORM_EXPORT Decoder {
public:
    explicit Decoder(const Value& value, std::string codingPath = {});

    const Value& value() const { return *value_; }

    /// Such as "minimizedScreen.supportedAnchors[2]"; empty at the top.
    const std::string& codingPath() const { return codingPath_; }

    /// Fails unless this is an object that has the key.
    Decoder member(std::string_view key) const;

    /// Nothing when the key is absent or null. Fails unless this is an object.
    std::optional<Decoder> memberIfPresent(std::string_view key) const;

    /// Fails unless this is an array.
    std::vector<Decoder> elements() const;

    template <class T>
    T decode() const {
        return Coding<T>::decode(*this);
    }

    template <class T>
    T decode(std::string_view key) const {
        return member(key).decode<T>();
    }

    template <class T>
    std::optional<T> decodeIfPresent(std::string_view key) const {
        const auto found = memberIfPresent(key);
        return found ? std::optional<T>(found->decode<T>()) : std::nullopt;
    }

    [[noreturn]] void fail(DecodingError::Kind kind, const std::string& reason) const;

private:
    const Value* value_;
    std::string codingPath_;
};

} // namespace platform
