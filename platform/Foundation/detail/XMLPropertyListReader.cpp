/*
 * Turns the text of an XML property list into a Value, or into nothing at the first thing it
 * cannot accept. The document is brought to UTF-8 as its declaration says, then validated, then
 * fed to GLib's markup parser, whose callbacks drive a Reader. Containers wait on the Reader's
 * stack until their end tag, while the text of a scalar gathers until its own end tag converts it.
 * Each finished value goes into the innermost open container, or becomes the root. A callback that
 * refuses an event sets an error, which stops the parse.
 */
#include "platform/Foundation/Base64.hpp"
#include "platform/Foundation/detail/PropertyListDate.hpp"
#include "platform/Foundation/detail/XMLPropertyList.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view xmlSpace = " \t\r\n";

// Text of nothing but white space gives an empty view: the first search finds nothing, so the
// whole size is removed, and the second returns npos, to which adding 1 gives 0.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(xmlSpace), text.size()));
    return text.substr(0, text.find_last_not_of(xmlSpace) + 1);
}

bool namesEncoding(std::string_view name, std::string_view encoding) {
    return std::ranges::equal(name, encoding,
                              [](char one, char other) { return g_ascii_tolower(one) == g_ascii_tolower(other); });
}

struct PseudoAttribute {
    std::string_view name;
    std::string_view value;
};

/// The first of `text`, `name = "value"` or with single quotes, which it then leaves out of `text`.
std::optional<PseudoAttribute> nextPseudoAttribute(std::string_view& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view quoted = trimmed(text.substr(equals + 1));
    // The value ends at the next quote of the kind that opened it, so the other kind may stand
    // inside. The test for empty comes first because front() needs a character.
    const std::size_t close = quoted.empty() ? std::string_view::npos : quoted.find(quoted.front(), 1);
    if ((!quoted.starts_with('"') && !quoted.starts_with('\'')) || close == std::string_view::npos) {
        return std::nullopt;
    }
    // From version="1.0" encoding="UTF-8" the first call returns version and 1.0, and leaves
    // encoding="UTF-8" in the text.
    const PseudoAttribute attribute{.name = trimmed(text.substr(0, equals)), .value = quoted.substr(1, close - 1)};
    text = trimmed(quoted.substr(close + 1));
    return attribute;
}

/// What the `encoding` of the declaration `<?xml … ?>` names; UTF-8 when there is no declaration or it names none.
/// Nothing when its pseudo-attributes cannot be read.
std::optional<std::string_view> declaredEncoding(std::string_view document) {
    constexpr std::string_view opening = "<?xml";
    document = trimmed(document);
    // White space must follow the opening, or a processing instruction such as xml-stylesheet
    // would pass for a declaration.
    const bool isDeclaration = document.size() > opening.size() && document.starts_with(opening) &&
                               xmlSpace.find(document[opening.size()]) != std::string_view::npos;
    if (!isDeclaration) {
        return "UTF-8";
    }
    const std::size_t end = document.find("?>");
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view encoding = "UTF-8";
    for (std::string_view rest = trimmed(document.substr(opening.size(), end - opening.size())); !rest.empty();) {
        const auto attribute = nextPseudoAttribute(rest);
        if (!attribute) {
            return std::nullopt;
        }
        if (attribute->name == "encoding") {
            encoding = attribute->value;
        }
    }
    return encoding;
}

/// The document in UTF-8, from UTF-8, US-ASCII or ISO-8859-1 as its declaration says, without a byte order mark.
/// Nothing for any other encoding, for bytes that are not of the one declared, and for a byte order mark before a
/// declaration of another encoding than UTF-8.
std::optional<std::string> utf8Document(std::string_view document) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const bool hasByteOrderMark = document.starts_with(byteOrderMark);
    document.remove_prefix(hasByteOrderMark ? byteOrderMark.size() : 0);
    const auto encoding = declaredEncoding(document);
    if (!encoding) {
        return std::nullopt;
    }
    if (namesEncoding(*encoding, "UTF-8")) {
        return std::string(document);
    }
    if (hasByteOrderMark) {
        return std::nullopt;
    }
    if (namesEncoding(*encoding, "US-ASCII")) {
        const bool isASCII =
            std::ranges::all_of(document, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
        return isASCII ? std::optional<std::string>(document) : std::nullopt;
    }
    if (namesEncoding(*encoding, "ISO-8859-1")) {
        // A byte from 0x80 up takes two in UTF-8, as 0xE9 becomes 0xC3 0xA9, so the length comes
        // from the conversion and not from the document.
        gsize size = 0;
        const Owned<char, g_free> converted(g_convert(document.data(), static_cast<gssize>(document.size()), "UTF-8",
                                                      "ISO-8859-1", nullptr, &size, nullptr));
        return converted ? std::optional<std::string>(std::in_place, converted.get(), size) : std::nullopt;
    }
    return std::nullopt;
}

/// Decimal, or hexadecimal after "0x"; never octal. Nothing beyond the 64 bits of a signed integer.
std::optional<std::int64_t> integerFrom(std::string_view text) {
    text = trimmed(text);
    // The sign stands before the prefix, so "-0x10" is -16. Only one is taken off, and from_chars
    // accepts none for an unsigned number, so "--5" fails.
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative || text.starts_with('+') ? 1 : 0);
    const bool isHexadecimal = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(isHexadecimal ? 2 : 0);
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, isHexadecimal ? 16 : 10);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // The negative side reaches one further: 9223372036854775808 is allowed after a minus sign and
    // refused without one.
    const std::uint64_t limit = std::uint64_t{INT64_MAX} + (isNegative ? 1 : 0);
    if (magnitude > limit) {
        return std::nullopt;
    }
    // Negating while still unsigned avoids signed overflow. For a magnitude of 2^63 the
    // subtraction wraps to 2^63 again, and the cast makes it INT64_MIN.
    return isNegative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// GLib's function takes a point as the decimal mark whatever the locale. The copy supplies the
// terminating zero that it needs, and the number must use up all of the trimmed text, so "1.5x"
// gives nothing.
std::optional<double> realFrom(std::string_view text) {
    const std::string number(trimmed(text));
    char* end = nullptr;
    const double value = g_ascii_strtod(number.c_str(), &end);
    return !number.empty() && end == number.c_str() + number.size() ? std::optional(value) : std::nullopt;
}

/// The value of an element that holds no other, from its text.
std::optional<Value> scalarFrom(std::string_view element, std::string text) {
    if (element == "string") {
        return Value(std::move(text));
    }
    if (element == "integer") {
        const auto number = integerFrom(text);
        return number ? std::optional<Value>(*number) : std::nullopt;
    }
    if (element == "real") {
        const auto number = realFrom(text);
        return number ? std::optional<Value>(*number) : std::nullopt;
    }
    if (element == "true" || element == "false") {
        return trimmed(text).empty() ? std::optional<Value>(element == "true") : std::nullopt;
    }
    if (element == "date") {
        const auto date = dateFromXMLText(trimmed(text));
        return date ? std::optional<Value>(*date) : std::nullopt;
    }
    // What remains is data: Reader::start admits only the names in isScalar, and Reader::end
    // handles a key itself.
    auto bytes = base64DecodedData(text);
    return bytes ? std::optional<Value>(std::move(*bytes)) : std::nullopt;
}

bool isScalar(std::string_view element) {
    for (const std::string_view each : {"key", "string", "integer", "real", "true", "false", "date", "data"}) {
        if (element == each) {
            return true;
        }
    }
    return false;
}

/// Builds the value from the parser's events, keeping the containers that are still open on a stack of its own.
class Reader {
public:
    static const GMarkupParser events;

    std::optional<Value> result() && { return std::move(root_); }

private:
    /// A container that is still open.
    struct Open {
        bool isDictionary;
        Array elements;
        Dictionary members;
        /// The key of a dictionary's next member.
        std::optional<std::string> key;
    };

    /// The element that is open when it holds no other, with its text so far.
    struct Scalar {
        std::string element;
        std::string text;
    };

    static Reader& of(gpointer data) { return *static_cast<Reader*>(data); }

    static void fail(GError** error) {
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "not a property list");
    }

    static void onStart(GMarkupParseContext*, const char* name, const char**, const char**, gpointer data,
                        GError** error) {
        if (!of(data).start(name)) {
            fail(error);
        }
    }

    static void onEnd(GMarkupParseContext*, const char* name, gpointer data, GError** error) {
        if (!of(data).end(name)) {
            fail(error);
        }
    }

    static void onText(GMarkupParseContext*, const char* text, gsize size, gpointer data, GError** error) {
        Reader& reader = of(data);
        if (reader.scalar_) {
            reader.scalar_->text.append(text, size);
        } else if (!trimmed({text, size}).empty()) {
            fail(error);
        }
    }

    bool start(std::string_view element) {
        if (scalar_ || isComplete_) {
            return false;
        }
        if (element == "plist" && !hasStarted_) {
            return hasStarted_ = isWrapped_ = true;
        }
        hasStarted_ = true;
        if (element == "key") {
            // A key must stand directly in a dictionary that is not still waiting for the value of
            // an earlier key.
            const bool expectsKey = !open_.empty() && open_.back().isDictionary && !open_.back().key;
            scalar_ = Scalar{.element = std::string(element), .text = {}};
            return expectsKey;
        }
        if (!expectsValue()) {
            return false;
        }
        if (element == "array" || element == "dict") {
            open_.push_back({.isDictionary = element == "dict", .elements = {}, .members = {}, .key = {}});
            // The new container is counted too, so exactly maximumDepth may be open at once, as
            // many as the writer nests.
            return open_.size() <= Value::maximumDepth;
        }
        scalar_ = Scalar{.element = std::string(element), .text = {}};
        return isScalar(element);
    }

    // GMarkup has already matched this end tag with its start tag, so when no scalar is open and
    // it is not the plist's, it closes the innermost container.
    bool end(std::string_view element) {
        if (element == "plist" && isWrapped_ && open_.empty() && !scalar_) {
            return isComplete_ = root_.has_value();
        }
        if (scalar_) {
            Scalar scalar = std::move(*std::exchange(scalar_, std::nullopt));
            if (scalar.element == "key") {
                open_.back().key = std::move(scalar.text);
                return true;
            }
            auto value = scalarFrom(scalar.element, std::move(scalar.text));
            return value && add(std::move(*value));
        }
        // The container leaves the stack before add runs, so that add finds its parent at the
        // back, or an empty stack when this is the root.
        Open container = std::move(open_.back());
        open_.pop_back();
        // A key is still waiting, so the dictionary ended without the value for it.
        if (container.key) {
            return false;
        }
        return add(container.isDictionary ? Value(std::move(container.members)) : Value(std::move(container.elements)));
    }

    bool expectsValue() const {
        if (open_.empty()) {
            return !root_;
        }
        return !open_.back().isDictionary || open_.back().key;
    }

    // Relies on start having asked expectsValue: a dictionary found here has a key, and a root is
    // not yet set.
    bool add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
            // Without a plist around it, the root completes the document; otherwise the end of the
            // plist does.
            isComplete_ = !isWrapped_;
            return true;
        }
        Open& container = open_.back();
        if (container.isDictionary) {
            // Taking the key out makes the next member need one of its own. When a key is
            // repeated, the last value wins.
            container.members.insert_or_assign(std::move(*std::exchange(container.key, std::nullopt)),
                                               std::move(value));
        } else {
            container.elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Open> open_;
    std::optional<Scalar> scalar_;
    std::optional<Value> root_;
    bool hasStarted_ = false;
    /// Whether the value stands inside a `plist` element.
    bool isWrapped_ = false;
    bool isComplete_ = false;
};

const GMarkupParser Reader::events{
    .start_element = onStart, .end_element = onEnd, .text = onText, .passthrough = nullptr, .error = nullptr};

} // namespace

std::optional<Value> readXMLPropertyList(std::string_view xml) {
    const auto text = utf8Document(xml);
    // GMarkup expects valid UTF-8. This check refuses zero bytes as well.
    if (!text || text->empty() || !g_utf8_validate_len(text->data(), text->size(), nullptr)) {
        return std::nullopt;
    }
    Reader reader;
    // Declared after the reader and so destroyed before it, since the parser holds its address.
    const Owned<GMarkupParseContext, g_markup_parse_context_free> parser(
        g_markup_parse_context_new(&Reader::events, G_MARKUP_TREAT_CDATA_AS_TEXT, &reader, nullptr));
    // The second call is needed to notice a document that stops while elements are still open.
    if (!g_markup_parse_context_parse(parser.get(), text->data(), static_cast<gssize>(text->size()), nullptr) ||
        !g_markup_parse_context_end_parse(parser.get(), nullptr)) {
        return std::nullopt;
    }
    return std::move(reader).result();
}

} // namespace platform
