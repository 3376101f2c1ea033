/*
 * Screens property lists on their way to libplist. An XML list is parsed by GLib and written out
 * again without attributes, comments or document type, and the caller gets that text or nothing. A
 * binary list is only judged: the walker follows its references without building the objects and
 * answers yes or no. Both hold nesting to `Value::maximumDepth`, and the walker also limits what
 * shared objects may add up to.
 */
#include "platform/Foundation/detail/PropertyListLimits.hpp"

#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <utility>

namespace platform {
namespace {

/// libplist would read anything else as zero.
bool isNumber(const std::string& text, bool isInteger) {
    char* end = nullptr;
    if (isInteger) {
        g_ascii_strtoull(text.c_str(), &end, 0);
    } else {
        g_ascii_strtod(text.c_str(), &end);
    }
    // `end` stays at the start when no number was read, and only white space may follow one: "12 "
    // passes, "12a" and "abc" do not. Base 0 above also takes hexadecimal, such as "0x1F".
    return end != text.c_str() && std::string_view(end).find_first_not_of(" \t\n") == std::string_view::npos;
}

/// Writes a document out again as GLib's parser, which does not recurse, reports it.
struct PlainXMLWriter {
    std::string xml;
    int depth = 0;
    /// Where the contents of the latest element begin.
    std::size_t contents = 0;

    static bool isContainer(std::string_view element) { return element == "array" || element == "dict"; }

    // Attributes are not written out. Setting `error` makes GLib stop parsing, so what is still
    // appended after it goes to waste with the writer.
    static void startElement(GMarkupParseContext*, const char* name, const char**, const char**, gpointer data,
                             GError** error) {
        auto& writer = *static_cast<PlainXMLWriter*>(data);
        // Only containers reach the increment. The 512th open one passes, the 513th fails.
        if (isContainer(name) && ++writer.depth > Value::maximumDepth) {
            g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "nested too deeply");
        }
        writer.xml.append("<").append(name).append(">");
        writer.contents = writer.xml.size();
    }

    static void endElement(GMarkupParseContext*, const char* name, gpointer data, GError** error) {
        auto& writer = *static_cast<PlainXMLWriter*>(data);
        const std::string_view element = name;
        // Runs before the closing tag is appended, so the text from `contents` on is the number
        // alone. A child element would leave its own closing tag there and fail the check.
        if ((element == "integer" || element == "real") &&
            !isNumber(writer.xml.substr(writer.contents), element == "integer")) {
            g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "not a number");
        }
        writer.depth -= isContainer(name) ? 1 : 0;
        writer.xml.append("</").append(name).append(">");
    }

    // GLib hands over text with its entities already resolved, so a less-than sign or ampersand
    // arrives bare and has to be escaped again, or it would be read as markup.
    static void text(GMarkupParseContext*, const char* text, gsize length, gpointer data, GError**) {
        auto& writer = *static_cast<PlainXMLWriter*>(data);
        for (const char character : std::string_view(text, length)) {
            if (character == '<' || character == '&') {
                writer.xml += character == '<' ? "&lt;" : "&amp;";
            } else {
                writer.xml += character;
            }
        }
    }
};

/// Follows the references of a binary list as libplist will, adding up the memory that its objects would take.
class BinaryListWalker {
public:
    // A list of 1000 bytes gets 4194304 + 2 * 64 * 1000 = 4322304, enough for 67536 visits at 64
    // each when nothing else is charged.
    explicit BinaryListWalker(std::span<const std::byte> bytes)
        : bytes_(bytes), budget_(baseBudget + 2 * costOfObject * bytes.size()) {}

    bool walk() {
        // With fewer bytes, the subtraction below would wrap around.
        if (bytes_.size() < trailerSize) {
            return false;
        }
        const std::uint64_t trailer = bytes_.size() - trailerSize;
        offsetSize_ = read(trailer + 6, 1);
        referenceSize_ = read(trailer + 7, 1);
        offsetTable_ = read(trailer + 24, 8);
        return offsetTable_ < trailer && visit(read(trailer + 16, 8), 0);
    }

private:
    static constexpr std::uint64_t trailerSize = 32;
    static constexpr std::uint64_t costOfObject = 64;
    static constexpr std::uint64_t baseBudget = 4 << 20;

    /// The upper half of an object's first byte.
    enum Type { data = 0x4, asciiText = 0x5, utf16Text = 0x6, array = 0xA, set = 0xC, dictionary = 0xD };

    /// A big-endian number. One that lies outside the list marks it as damaged.
    std::uint64_t read(std::uint64_t position, std::uint64_t size) {
        // Compares by subtraction, once `position` is known to lie within the list, because a sum
        // could overflow. The flag stays set, so a caller may go on with the zero and find the
        // damage later.
        if (size == 0 || size > sizeof(std::uint64_t) || position > bytes_.size() || size > bytes_.size() - position) {
            isDamaged_ = true;
            return 0;
        }
        std::uint64_t number = 0;
        for (const std::byte byte : bytes_.subspan(position, size)) {
            number = number << 8 | std::to_integer<std::uint64_t>(byte);
        }
        return number;
    }

    /// The length of the object at `position`, which moves on to the object's contents.
    std::uint64_t readLength(std::uint64_t& position) {
        // A lower half of 15 means that the length follows as an integer object: the bytes 5F 10
        // 14 give a length of one byte, 20. A stated size above 8 bytes is refused by `read`.
        const std::uint64_t length = read(position++, 1) & 0xF;
        if (length != 0xF) {
            return length;
        }
        const std::uint64_t size = std::uint64_t{1} << (read(position++, 1) & 0xF);
        return read(std::exchange(position, position + size), size);
    }

    // Fails after a damaged read as well, so it also vouches for the numbers read before it.
    bool spend(std::uint64_t cost) {
        if (isDamaged_ || cost > budget_) {
            return false;
        }
        budget_ -= cost;
        return true;
    }

    // An object is visited and charged again for each reference to it, so sharing cannot hide its
    // unfolded size. A cycle ends at the depth limit or when the budget runs out.
    bool visit(std::uint64_t object, int depth) {
        // Also keeps the product in the offset below from overflowing.
        if (object >= bytes_.size()) {
            return false;
        }
        std::uint64_t position = read(offsetTable_ + object * offsetSize_, offsetSize_);
        const std::uint64_t type = read(position, 1) >> 4;
        if (!spend(costOfObject)) {
            return false;
        }
        if (type == data) {
            return spend(readLength(position));
        }
        if (type == asciiText || type == utf16Text) {
            const std::uint64_t length = readLength(position);
            // Paying first lets the budget bound the scan.
            return spend(length) && hasNoZero(position, length, type == utf16Text ? 2 : 1);
        }
        if (type == array || type == set || type == dictionary) {
            const std::uint64_t length = readLength(position);
            // A dictionary has a key reference and a value reference for each entry. The bound on
            // `length` keeps the doubling from overflowing.
            return depth < Value::maximumDepth && length < bytes_.size() &&
                   visitReferences(position, type == dictionary ? 2 * length : length, depth + 1);
        }
        return true;
    }

    /// libplist stops the process when it is asked for a text with U+0000 in it.
    bool hasNoZero(std::uint64_t position, std::uint64_t length, std::uint64_t unitSize) {
        for (std::uint64_t index = 0; index < length; ++index) {
            // Compares whole units, so the UTF-16 unit 00 41 passes although one of its bytes is
            // zero. A read past the end gives 0 and is refused too.
            if (read(position + index * unitSize, unitSize) == 0) {
                return false;
            }
        }
        return true;
    }

    bool visitReferences(std::uint64_t position, std::uint64_t count, int depth) {
        for (std::uint64_t index = 0; index < count; ++index) {
            if (!visit(read(position + index * referenceSize_, referenceSize_), depth)) {
                return false;
            }
        }
        // Needed even when the loop does not run: a length that could not be read is 0 and would
        // pass for an empty container.
        return !isDamaged_;
    }

    std::span<const std::byte> bytes_;
    std::uint64_t budget_;
    std::uint64_t offsetSize_ = 0;
    std::uint64_t referenceSize_ = 0;
    std::uint64_t offsetTable_ = 0;
    bool isDamaged_ = false;
};

} // namespace

std::optional<std::string> plainXMLWithinLimits(std::string_view xml) {
    if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; xml.starts_with(byteOrderMark)) {
        xml.remove_prefix(byteOrderMark.size());
    }
    // The check by length refuses U+0000 too.
    if (xml.empty() || !g_utf8_validate_len(xml.data(), xml.size(), nullptr)) {
        return std::nullopt;
    }
    // The context keeps pointers to `events` and `writer`, so both must outlive it: the table is
    // static, and `writer` is declared before `parser` and thus destroyed after it.
    static constexpr GMarkupParser events{.start_element = PlainXMLWriter::startElement,
                                          .end_element = PlainXMLWriter::endElement,
                                          .text = PlainXMLWriter::text};
    PlainXMLWriter writer;
    const Owned<GMarkupParseContext, g_markup_parse_context_free> parser(
        g_markup_parse_context_new(&events, G_MARKUP_TREAT_CDATA_AS_TEXT, &writer, nullptr));
    // Elements still open at the end of the text are found only by the closing call.
    if (!g_markup_parse_context_parse(parser.get(), xml.data(), static_cast<gssize>(xml.size()), nullptr) ||
        !g_markup_parse_context_end_parse(parser.get(), nullptr)) {
        return std::nullopt;
    }
    return std::move(writer.xml);
}

bool isBinaryListWithinLimits(std::span<const std::byte> bytes) {
    // Takes a new walker for each list, because a walk uses up the budget and may leave the damage
    // flag set.
    return BinaryListWalker(bytes).walk();
}

} // namespace platform
