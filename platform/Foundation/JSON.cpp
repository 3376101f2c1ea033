/*
 * Converts between JSON text and `Value` with the nlohmann library. For reading, the parser's
 * events drive a builder that keeps a stack of open containers and adds each finished value to the
 * innermost one; a handler that answers false stops the parse, and the caller gets nothing. For
 * writing, the value is copied recursively into a library document, which is then dumped as text.
 * Both directions accept at most `Value::maximumDepth` nested containers.
 */
#include "platform/Foundation/JSON.hpp"

#include "platform/Foundation/detail/Overloaded.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <utility>

namespace platform {
namespace {

using Json = nlohmann::json;

/// Builds a value from the parser's events, and stops the parser at the first container that lies too deep.
class ValueBuilder final : public Json::json_sax_t {
public:
    // Moves the value out, so it is to be called once, after a parse that succeeded.
    Value takeResult() { return std::move(result_); }

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // Integers up to 9223372036854775807 stay integers. A larger one, such as
        // 9223372036854775808, does not fit the signed type and becomes a double, which may round
        // it.
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(Json::binary_t&) override { return false; }

    bool start_array(std::size_t) override { return open(Array()); }
    bool end_array() override { return close(); }
    bool start_object(std::size_t) override { return open(Dictionary()); }
    bool end_object() override { return close(); }
    bool key(std::string& key) override {
        // The key comes before its value and waits in the level of its object until `add` uses it.
        // An object nested in that value has a level of its own, so its keys do not disturb this
        // one.
        open_.back().key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    using Container = std::variant<Array, Dictionary>;

    // A container that is still being filled. The key is used only when the container is a
    // dictionary.
    struct Level {
        Container container;
        std::string key;
    };

    bool open(Container container) {
        open_.push_back({.container = std::move(container)});
        // Counted after the push: were the maximum 3, the third nested container would pass and
        // the fourth would stop the parser.
        return open_.size() <= Value::maximumDepth;
    }

    bool close() {
        // The finished container has to leave the stack before `add` runs, so that it lands in its
        // parent, or in the result when it was the outermost, and not in itself.
        Value value = std::visit([](auto& container) { return Value(std::move(container)); }, open_.back().container);
        open_.pop_back();
        return add(std::move(value));
    }

    bool add(Value value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Level& level = open_.back(); auto* array = std::get_if<Array>(&level.container)) {
            array->push_back(std::move(value));
        } else {
            // When an object repeats a key, the last value wins.
            std::get<Dictionary>(level.container).insert_or_assign(std::move(level.key), std::move(value));
        }
        return true;
    }

    std::vector<Level> open_;
    Value result_;
};

/// False when JSON cannot carry the value, which lies inside `depth` containers.
bool convert(const Value& value, int depth, Json& json) {
    const auto assign = [&](const auto& scalar) {
        json = scalar;
        return true;
    };
    // Kinds without a lambda of their own fall to the generic `assign`; for the others the
    // non-template overload is preferred. Infinite numbers and NaN are refused here because the
    // library would write them as null, and bad UTF-8 because dumping it would throw.
    return std::visit(
        Overloaded{
            [&](const Data&) { return false; },
            [&](const Date&) { return false; },
            [&](const double& number) { return std::isfinite(number) && assign(number); },
            [&](const std::string& text) { return isValidUTF8(text) && assign(text); },
            [&](const Array& array) {
                json = Json::array();
                // The outermost container has depth 0, so the last one accepted has depth
                // `maximumDepth` - 1, the same limit as in parsing. The first element that fails
                // ends the walk and leaves `json` half filled, to be thrown away by the caller.
                return depth < Value::maximumDepth && std::ranges::all_of(array, [&](const Value& element) {
                           return convert(element, depth + 1, json.emplace_back());
                       });
            },
            [&](const Dictionary& dictionary) {
                json = Json::object();
                return depth < Value::maximumDepth && std::ranges::all_of(dictionary, [&](const auto& entry) {
                           return isValidUTF8(entry.first) && convert(entry.second, depth + 1, json[entry.first]);
                       });
            },
            assign,
        },
        value.storage());
}

std::optional<char16_t> escapedUnit(std::string_view text, std::size_t backslash) {
    // An escape takes six characters, a backslash, "u" and four digits, so a shorter rest of the
    // text holds none.
    if (backslash + 6 > text.size() || text[backslash] != '\\' || text[backslash + 1] != 'u') {
        return std::nullopt;
    }
    unsigned unit = 0;
    const char* digits = text.data() + backslash + 2;
    // The conversion stops quietly at the first character that is no hexadecimal digit: "12G4"
    // yields 0x12 without an error. Comparing `end` makes sure that all four digits were used.
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    return error == std::errc() && end == digits + 4 ? std::optional(static_cast<char16_t>(unit)) : std::nullopt;
}

bool isHighSurrogate(std::optional<char16_t> unit) {
    return unit && *unit >= 0xD800 && *unit <= 0xDBFF;
}

bool isLowSurrogate(std::optional<char16_t> unit) {
    return unit && *unit >= 0xDC00 && *unit <= 0xDFFF;
}

/// The text with each escaped surrogate that stands alone replaced by an escaped U+FFFD, of the same length.
std::string withLoneSurrogatesReplaced(std::string text) {
    for (std::size_t index = text.find('\\'); index != std::string::npos; index = text.find('\\', index)) {
        const auto unit = escapedUnit(text, index);
        if (isHighSurrogate(unit) && isLowSurrogate(escapedUnit(text, index + 6))) {
            index += 12;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            text.replace(index, 6, "\\ufffd");
            index += 6;
        } else {
            index += 2;
        }
    }
    return text;
}

} // namespace

std::optional<Value> parseScriptJSON(std::string_view text) {
    // Surrogates run from D800 to DFFF, so their escapes begin with "d" or "D" after the "u". Text
    // without either is parsed directly, without a copy.
    const bool mayHoldSurrogates =
        text.find("\\ud") != std::string_view::npos || text.find("\\uD") != std::string_view::npos;
    return mayHoldSurrogates ? parseJSON(withLoneSurrogatesReplaced(std::string(text))) : parseJSON(text);
}

std::optional<Value> parseJSON(std::string_view text) {
    // The parser takes a zero byte for the end, and would ignore whatever follows it.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    ValueBuilder builder;
    return Json::sax_parse(text, &builder) ? std::optional(builder.takeResult()) : std::nullopt;
}

std::optional<std::string> writeJSON(const Value& value, JSONFormat format) {
    Json json;
    if (!convert(value, 0, json)) {
        return std::nullopt;
    }
    return format == JSONFormat::prettyPrinted ? json.dump(2) : json.dump();
}

} // namespace platform
