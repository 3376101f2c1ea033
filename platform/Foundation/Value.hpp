#pragma once

#include "platform/Foundation/Data.hpp"
#include "platform/Foundation/Date.hpp"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;

/// What JSON and property lists hold. A Boolean is never a number, nor the other way round.
class PLATFORM_EXPORT Value {
public:
    using Storage =
        std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Data, Date, Array, Dictionary>;

    /// Readers and writers treat deeper nesting as malformed.
    static constexpr int maximumDepth = 512;

    /// Null.
    Value();
    Value(std::nullptr_t);
    Value(std::same_as<bool> auto flag) : storage_(flag) {}
    template <std::integral Integer>
    Value(Integer number) requires(!std::same_as<Integer, bool>) : storage_(static_cast<std::int64_t>(number)) {}
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Data bytes);
    Value(Date date);
    Value(Array array);
    Value(Dictionary dictionary);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool isNull() const;
    std::optional<bool> asBool() const;
    /// Also a floating-point number that is whole and in range.
    std::optional<std::int64_t> asInteger() const;
    /// Also an integer.
    std::optional<double> asNumber() const;

    // Each is null when the value is of another kind.
    const std::string* asString() const;
    const Array* asArray() const;
    const Dictionary* asDictionary() const;

    /// The null value when this is no dictionary or lacks the key, so that lookups can be chained.
    const Value& operator[](std::string_view key) const;

    const Storage& storage() const { return storage_; }

    /// For log lines: a text as it stands, anything else in a JSON-like form.
    std::string description() const;

    /// Numbers compare by value: 1 equals 1.0.
    bool operator==(const Value& other) const;

private:
    Storage storage_;
};

/// The null value when the dictionary lacks the key.
PLATFORM_EXPORT const Value& valueFor(const Dictionary& dictionary, std::string_view key);

} // namespace platform
