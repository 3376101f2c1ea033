#include "platform/Foundation/Value.hpp"

#include "platform/Foundation/JSON.hpp"
#include "platform/Foundation/detail/Overloaded.hpp"
#include "platform/Runtime/Immortal.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

const Value& nullValue() {
    static Immortal<Value> null;
    return *null;
}

std::string describeNumber(double number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

std::string describeText(const std::string& text) {
    return writeJSON(text).value_or("<text that is not UTF-8>");
}

template <class Container, class DescribeItem>
std::string describeItems(char open, const Container& items, char close, DescribeItem describeItem) {
    std::string text(1, open);
    for (const auto& item : items) {
        text.append(text.size() > 1 ? ", " : "").append(describeItem(item));
    }
    return text + close;
}

std::string describe(const Value& value) {
    return std::visit(Overloaded{
                          [](std::nullptr_t) -> std::string { return "null"; },
                          [](bool flag) -> std::string { return flag ? "true" : "false"; },
                          [](std::int64_t number) { return std::to_string(number); },
                          [](double number) { return describeNumber(number); },
                          [](const std::string& text) { return describeText(text); },
                          [](const Data& bytes) { return '<' + std::to_string(bytes.size()) + " bytes>"; },
                          [](Date date) { return DateFormatter("yyyy-MM-dd HH:mm:ss").string(date); },
                          [](const Array& array) { return describeItems('[', array, ']', describe); },
                          [](const Dictionary& dictionary) {
                              return describeItems('{', dictionary, '}', [](const auto& entry) {
                                  return describeText(entry.first) + ": " + describe(entry.second);
                              });
                          },
                      },
                      value.storage());
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(double number) : storage_(number) {}
Value::Value(const char* text) : storage_(std::string(text)) {}
Value::Value(std::string_view text) : storage_(std::string(text)) {}
Value::Value(std::string text) : storage_(std::move(text)) {}
Value::Value(Data bytes) : storage_(std::move(bytes)) {}
Value::Value(Date date) : storage_(date) {}
Value::Value(Array array) : storage_(std::move(array)) {}
Value::Value(Dictionary dictionary) : storage_(std::move(dictionary)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments take the other value out first, because it may be a part of this one.

Value& Value::operator=(const Value& other) {
    *this = Value(other);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    Storage taken = std::move(other.storage_);
    storage_ = std::move(taken);
    return *this;
}

bool Value::isNull() const {
    return std::holds_alternative<std::nullptr_t>(storage_);
}

std::optional<bool> Value::asBool() const {
    const auto* flag = std::get_if<bool>(&storage_);
    return flag != nullptr ? std::optional(*flag) : std::nullopt;
}

std::optional<std::int64_t> Value::asInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&storage_)) {
        return *integer;
    }
    const auto* number = std::get_if<double>(&storage_);
    if (number != nullptr && *number >= -0x1p63 && *number < 0x1p63 && std::trunc(*number) == *number) {
        return static_cast<std::int64_t>(*number);
    }
    return std::nullopt;
}

std::optional<double> Value::asNumber() const {
    if (const auto* integer = std::get_if<std::int64_t>(&storage_)) {
        return static_cast<double>(*integer);
    }
    const auto* number = std::get_if<double>(&storage_);
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

const std::string* Value::asString() const {
    return std::get_if<std::string>(&storage_);
}

const Array* Value::asArray() const {
    return std::get_if<Array>(&storage_);
}

const Dictionary* Value::asDictionary() const {
    return std::get_if<Dictionary>(&storage_);
}

const Value& Value::operator[](std::string_view key) const {
    const Dictionary* dictionary = asDictionary();
    return dictionary != nullptr ? valueFor(*dictionary, key) : nullValue();
}

std::string Value::description() const {
    const std::string* text = asString();
    return text != nullptr ? *text : describe(*this);
}

bool Value::operator==(const Value& other) const {
    if (storage_.index() == other.storage_.index()) {
        return storage_ == other.storage_;
    }
    const auto integer = asInteger();
    return integer && integer == other.asInteger();
}

const Value& valueFor(const Dictionary& dictionary, std::string_view key) {
    const auto entry = dictionary.find(key);
    return entry != dictionary.end() ? entry->second : nullValue();
}

} // namespace platform
