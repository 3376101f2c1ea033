/*
 * Writes a Value as an XML property list, appending to one string that the Writer keeps. The entry
 * function puts in the header, has write add the value at depth 0, and closes the plist element.
 * write picks the form by the type it finds, and is called again through writeArray and
 * writeDictionary for what a container holds. A false from any level, for a null, unfit text or
 * too deep nesting, passes up through the levels above, and the result is then nothing.
 */
#include "platform/Foundation/Base64.hpp"
#include "platform/Foundation/detail/Overloaded.hpp"
#include "platform/Foundation/detail/PropertyListDate.hpp"
#include "platform/Foundation/detail/XMLPropertyList.hpp"

#include <glib.h>

#include <array>
#include <charconv>

namespace platform {
namespace {

/// Whether XML 1.0 allows the character.
bool isXMLCharacter(gunichar character) {
    // Surrogates need no test, since the UTF-8 check in escaped has already refused them.
    return character >= 0x20 ? character != 0xFFFE && character != 0xFFFF
                             : character == '\t' || character == '\n' || character == '\r';
}

/// Writes one value after another, each on a line of its own.
class Writer {
public:
    /// False when the value cannot be written; what was written so far is then of no use.
    bool write(const Value& value, int depth) {
        return std::visit(Overloaded{
                              [](std::nullptr_t) { return false; },
                              [&](bool flag) { return line(depth, flag ? "<true/>" : "<false/>"); },
                              [&](std::int64_t number) { return element(depth, "integer", std::to_string(number)); },
                              [&](double number) { return element(depth, "real", realText(number)); },
                              [&](const std::string& text) { return textElement(depth, "string", text); },
                              [&](const Data& bytes) { return element(depth, "data", base64EncodedString(bytes)); },
                              [&](Date date) { return element(depth, "date", xmlTextFromDate(date)); },
                              [&](const Array& array) { return writeArray(array, depth); },
                              [&](const Dictionary& dictionary) { return writeDictionary(dictionary, depth); },
                          },
                          value.storage());
    }

    std::string xml;

private:
    /// The shortest text that reads back as the same number, -0 and the infinities too.
    static std::string realText(double number) {
        // The shortest form of a double takes at most 24 characters, as -2.2250738585072014e-308
        // does, so the conversion fits.
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        return {digits.data(), end};
    }

    /// Nothing when the text is not UTF-8, or has a character that XML cannot carry.
    static std::optional<std::string> escaped(std::string_view text) {
        // On success this is the end of the text. Validation comes before the loop because
        // g_utf8_next_char steps by the lead byte alone, which is reliable only in valid UTF-8.
        // Zero bytes are refused here too.
        const char* end = nullptr;
        if (!g_utf8_validate_len(text.data(), text.size(), &end)) {
            return std::nullopt;
        }
        std::string result;
        for (const char* next = text.data(); next != end; next = g_utf8_next_char(next)) {
            const gunichar character = g_utf8_get_char(next);
            if (!isXMLCharacter(character)) {
                return std::nullopt;
            }
            switch (character) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            // XML does not allow "]]>" in text, and escaping this character keeps it out.
            case '>':
                result += "&gt;";
                break;
            case '\r':
                // A reader of XML turns a bare carriage return into a line feed.
                result += "&#13;";
                break;
            default:
                result.append(next, static_cast<std::size_t>(g_utf8_next_char(next) - next));
            }
        }
        return result;
    }

    // The result is always true, so that callers can return it as their own.
    bool line(int depth, std::string_view text) {
        xml.append(depth, '\t').append(text).append("\n");
        return true;
    }

    // The contents go in as they stand, so text that may hold markup has to come through
    // textElement.
    bool element(int depth, std::string_view name, std::string_view contents) {
        xml.append(depth, '\t').append("<").append(name).append(">");
        xml.append(contents).append("</").append(name).append(">\n");
        return true;
    }

    bool textElement(int depth, std::string_view name, std::string_view text) {
        const auto contents = escaped(text);
        return contents && element(depth, name, *contents);
    }

    bool writeArray(const Array& array, int depth) {
        // Depth counts the containers around this one, so the outermost has 0 and maximumDepth of
        // them may nest, the same limit as in the reader. This also bounds the recursion. A plain
        // value in the innermost one is still written, at depth maximumDepth.
        if (depth >= Value::maximumDepth) {
            return false;
        }
        if (array.empty()) {
            return line(depth, "<array/>");
        }
        line(depth, "<array>");
        for (const Value& element : array) {
            if (!write(element, depth + 1)) {
                return false;
            }
        }
        return line(depth, "</array>");
    }

    bool writeDictionary(const Dictionary& dictionary, int depth) {
        if (depth >= Value::maximumDepth) {
            return false;
        }
        if (dictionary.empty()) {
            return line(depth, "<dict/>");
        }
        line(depth, "<dict>");
        for (const auto& [key, member] : dictionary) {
            // The key has to come directly before its value, which is how the reader pairs them. A
            // key that cannot be written ends the work before its value is tried.
            if (!textElement(depth + 1, "key", key) || !write(member, depth + 1)) {
                return false;
            }
        }
        return line(depth, "</dict>");
    }
};

} // namespace

std::optional<std::string> writeXMLPropertyList(const Value& value) {
    Writer writer;
    writer.xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    if (!writer.write(value, 0)) {
        return std::nullopt;
    }
    return writer.xml + "</plist>\n";
}

} // namespace platform
