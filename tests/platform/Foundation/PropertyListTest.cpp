/*
 * Checks reading and writing of property lists in the XML and the binary form. Helpers assemble
 * binary lists byte by byte, so the tests can describe damaged, shared or circular objects that a
 * writer would not produce. Tables pair a source with the value it must give, or with nothing if
 * it must be refused, and `expectReadAs` wraps each source into a complete list before parsing it.
 * The remaining tests cover round trips, the choice between the two forms, and the limits on
 * nesting and on the size to which shared objects unfold.
 */
#include "platform/Foundation/PropertyList.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace platform {
namespace {

using namespace std::string_literals;

std::optional<Value> parse(std::string_view text) {
    return parsePropertyList(dataFromText(text));
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

/// Beyond eight bytes, zeros come first.
std::string bigEndian(std::uint64_t number, int size) {
    std::string bytes;
    while (size-- > 0) {
        // Shifting a 64-bit number by 64 bits or more is undefined, so the higher places are
        // filled with zeros directly. `bigEndian(1, 16)` gives fifteen zero bytes and then 01.
        bytes += static_cast<char>(size < 8 ? number >> (8 * size) : 0);
    }
    return bytes;
}

// Four bytes wide, to match the reference size that `binaryList` declares in its trailer.
std::string reference(std::uint64_t object) {
    return bigEndian(object, 4);
}

/// An object's first bytes: its type in the upper half, and its count in the lower or in an integer after it.
std::string header(int type, std::uint64_t count) {
    // The lower half holds counts up to 14, and 15 announces an integer with the real count.
    // `header(0xA, 2)` is the single byte A2, while `header(0xA, 300)` is AF, then 13 for an
    // eight-byte integer, then 300.
    return count < 0xF ? bigEndian(type << 4 | count, 1) : bigEndian(type << 4 | 0xF, 1) + "\x13" + bigEndian(count, 8);
}

/// The first object is the root.
std::string binaryList(const std::vector<std::string>& objects) {
    std::string list = "bplist00";
    std::string offsets;
    for (const std::string& object : objects) {
        // Taken before the object is appended, so it is where the object starts, counted from the
        // beginning of the list with its eight-byte signature.
        offsets += bigEndian(list.size(), 4);
        list += object;
    }
    // The trailer holds the widths of offsets and references, four bytes each, then the number of
    // objects, the index of the root and the position of the offset table, which follows directly
    // after the objects.
    return list + offsets + bigEndian(0x0404, 8) + bigEndian(objects.size(), 8) + bigEndian(0, 8) +
           bigEndian(list.size(), 8);
}

/// Arrays that each hold the next one `width` times.
std::string binaryChain(int depth, int width) {
    std::vector<std::string> objects;
    // The object at index `level - 1` refers to the one at `level`. With depth 3 and width 2,
    // three stored arrays unfold to 1 + 2 + 4 = 7.
    for (int level = 1; level < depth; ++level) {
        objects.push_back(header(0xA, width) + repeated(reference(level), width));
    }
    // The empty array at the end is a level of its own, so the chain has exactly `depth` levels.
    objects.emplace_back("\xA0");
    return binaryList(objects);
}

std::string realBytes(double number) {
    return bigEndian(std::bit_cast<std::uint64_t>(number), 8);
}

// Binary lists store a date as the seconds since this day.
constexpr std::chrono::sys_days referenceDate = std::chrono::year(2001) / 1 / 1;

/// Nothing stands for a refusal.
struct Case {
    std::string source;
    std::optional<Value> expected;
};

// `listOf` turns a case's source into a complete list; sources that are complete already pass
// through `std::identity`.
void expectReadAs(const std::vector<Case>& cases, const auto& listOf) {
    for (const auto& [source, expected] : cases) {
        const auto value = parse(listOf(source));
        EXPECT_EQ(value, expected) << testing::PrintToString(source) << " read as "
                                   << (value ? value->description() : "nothing");
    }
}

// An `opening` other than the default must still open exactly one array, since one closing tag is
// written for each.
std::string xmlChain(int depth, std::string_view opening = "<array>") {
    return "<plist>" + repeated(opening, depth) + repeated("</array>", depth) + "</plist>";
}

TEST(PropertyList, EveryKindSurvivesWritingAndReading) {
    const Array values = {
        true,
        false,
        -7,
        INT64_MIN,
        INT64_MAX,
        0.1,
        1e-300,
        -HUGE_VAL,
        1.0 / 3,
        "",
        " <é> & \"x\"\r\n\t",
        Data(),
        Data(100, std::byte{0xFE}),
        Date(std::chrono::seconds(1'700'000'000)),
        Date(),
        Date(std::chrono::sys_days(std::chrono::year(2100) / 1 / 1)),
        Date(std::chrono::sys_days(std::chrono::year(1900) / 6 / 1) + std::chrono::seconds(45'296)),
        Array(),
        Dictionary(),
        Dictionary{{"", 1}, {"a&b", Array{1, "2"}}},
    };
    // Each value sits in a dictionary, so the comparison covers a container and a key as well as
    // the value.
    for (const Value& value : values) {
        const Value root = Dictionary{{"key", value}};
        const auto written = writePropertyList(root);
        ASSERT_TRUE(written) << value.description();
        EXPECT_EQ(parsePropertyList(*written), root) << asText(*written);
    }
    // Null, text that is not UTF-8 and text with a NUL can't be written. One such element makes
    // the whole list fail rather than being left out.
    for (const Value& value : Array{nullptr, "\xff", "a\0b"s, Dictionary{{"\xff", 1}}}) {
        EXPECT_FALSE(writePropertyList(Array{1, value})) << value.description();
    }
}

TEST(PropertyList, WritesEveryDateAsAWholeSecondThatReadsBack) {
    using namespace std::chrono;
    // The limits of `Date` do not fall on whole seconds, so the first is rounded up and the last
    // down to stay within the range.
    const auto first = ceil<seconds>(Date::min());
    const auto last = floor<seconds>(Date::max());
    // Fractions are rounded towards the past, also before 1970: -500 ms becomes -1 s. Only
    // `Date::min()` goes up, as the second below it can't be held.
    const std::vector<std::pair<Date, Date>> cases = {
        {Date::max(), last},
        {Date::min(), first},
        {first + 1500ms, first + 1s},
        {Date(-500ms), Date(-1s)},
    };
    for (const auto& [date, expected] : cases) {
        const auto written = writePropertyList(Array{date});
        ASSERT_TRUE(written);
        EXPECT_EQ(parsePropertyList(*written), Value(Array{expected})) << asText(*written);
    }
}

TEST(PropertyList, ReadsXMLInTheEncodingThatItDeclares) {
    // The bytes C3 A9 are one character in UTF-8 but two in ISO-8859-1, so the result shows which
    // encoding was used. Without a declaration UTF-8 applies. Refused are bytes that the declared
    // encoding does not have, a UTF-8 byte order mark that contradicts the declaration, encodings
    // that are not supported and a name with missing quotes.
    const std::vector<Case> cases = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><string>\xC3\xA9</string></plist>", "\u00C3\u00A9"},
        {"\n<?xml version='1.0' encoding = 'iso-8859-1' ?><plist><string>\xE9</string></plist>", "\u00E9"},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><plist><string>\xC3\xA9</string></plist>", "\u00E9"},
        {"<?xml version=\"1.0\"?><plist><string>\xC3\xA9</string></plist>", "\u00E9"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><plist><string>a</string></plist>", "a"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><plist><string>\xC3\xA9</string></plist>", {}},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><string>a</string></plist>", {}},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><plist><string>a</string></plist>", {}},
        {"<?xml version=\"1.0\" encoding=\"KOI8-R\"?><plist><string>a</string></plist>", {}},
        {"<?xml version=\"1.0\" encoding=\"no such encoding\"?><plist><string>a</string></plist>", {}},
        {"<?xml version=\"1.0\" encoding=ISO-8859-1?><plist><string>a</string></plist>", {}},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1><plist><string>a</string></plist>", {}},
    };
    expectReadAs(cases, std::identity());
}

TEST(PropertyList, ReadsHandWrittenXMLAndTheBinaryForm) {
    const Value expected = Dictionary{{"a", Array{true, "<é>"}}};
    // The tag inside the comment must not count, and the CDATA section, the character reference
    // and the entity must join into the single text "<é>".
    EXPECT_EQ(parse("\xEF\xBB\xBF<?xml version='1.0'?><!DOCTYPE plist><plist version='1.0'><dict><!-- <dict> -->\n"
                    "<key>a</key> <array><true/><string><![CDATA[<]]>&#233;&gt;</string></array></dict></plist>"),
              expected);
    // Object 0 is a dictionary with one pair, whose key is object 1 and whose value is object 2.
    // `Q` is 51, an ASCII text of one character. Object 2 is an array of object 3, which is true,
    // and object 4, where `c` is 63: a text of three UTF-16 units.
    EXPECT_EQ(parse(binaryList({"\xD1" + reference(1) + reference(2), "Qa", "\xA2" + reference(3) + reference(4),
                                "\x09", "c\0<\0\xE9\0>"s})),
              expected);
}

TEST(PropertyList, RefusesDamagedInput) {
    for (const char* text : {"", "plain text", "<plist/>", "<plist><dict>", "<plist><string>\xff</string></plist>",
                             "<plist><dict><string>no key</string></dict></plist>", "<html><p/></html>",
                             "<plist><integer>1x</integer></plist>", "<plist><real/></plist>"}) {
        EXPECT_FALSE(parse(text)) << text;
    }
    const std::string whole = binaryChain(3, 2);
    ASSERT_TRUE(parse(whole));
    // The trailer stands at the very end, so a list that lacks even its last byte must be refused.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(parse(whole.substr(0, size))) << size;
    }
    // The count is the largest a 64-bit number can hold, so a size computed from it could overflow
    // before it is compared with the data.
    EXPECT_FALSE(parse(binaryList({"\xAF\x13" + bigEndian(UINT64_MAX, 8)})));
    // This is the UTF-16 text "a", NUL, "b"; a NUL in a text is refused on reading as it is on
    // writing.
    EXPECT_FALSE(parse(binaryList({"c\0a\0\0\0b"s})));
}

TEST(PropertyList, ReadsXMLValuesExactlyOrNotAtAll) {
    using namespace std::chrono;
    const Data bytes = {std::byte{0}, std::byte{1}, std::byte{2}, std::byte{0xFF}};
    // A leading zero does not mean octal, so 010 is 10, and hexadecimal digits need the 0x prefix.
    // A number beyond the signed 64-bit range is refused and never wrapped: 0xFFFFFFFFFFFFFFFF
    // does not become -1. Dates must have exactly the one fixed shape, name a day that exists and
    // fit the range of `Date`, whose limits are tried to the second on both sides. Whitespace
    // around numbers and within data is skipped. Of two equal keys the later one wins.
    const std::vector<Case> cases = {
        {"<integer>010</integer>", 10},
        {"<integer>08</integer>", 8},
        {"<integer>+5</integer>", 5},
        {"<integer> -0x1f\n</integer>", -31},
        {"<integer>0x7FFFFFFFFFFFFFFF</integer>", INT64_MAX},
        {"<integer>-9223372036854775808</integer>", INT64_MIN},
        {"<integer>9223372036854775808</integer>", {}},
        {"<integer>18446744073709551615</integer>", {}},
        {"<integer>0xFFFFFFFFFFFFFFFF</integer>", {}},
        {"<integer>-9223372036854775809</integer>", {}},
        {"<integer>-99999999999999999999</integer>", {}},
        {"<integer>0x</integer>", {}},
        {"<integer>--1</integer>", {}},
        {"<integer>1 2</integer>", {}},
        {"<real> 2.5e3 </real>", 2500.0},
        {"<real>1,5</real>", {}},
        {"<date>2001-01-01T00:00:00Z</date>", Date(referenceDate)},
        {"<date>2100-01-01T00:00:00Z</date>", Date(sys_days(2100y / 1 / 1))},
        {"<date>1900-06-01T12:30:59Z</date>", Date(sys_days(1900y / 6 / 1) + 12h + 30min + 59s)},
        {"<date>2024-02-29T23:59:59Z</date>", Date(sys_days(2024y / 2 / 29) + 23h + 59min + 59s)},
        {"<date>2023-02-29T00:00:00Z</date>", {}},
        {"<date>2024-13-45T99:99:99Z</date>", {}},
        {"<date>2024-01-01T24:00:00Z</date>", {}},
        {"<date>2024-01-01T00:00:60Z</date>", {}},
        {"<date>2024-01-01 00:00:00Z</date>", {}},
        {"<date>2024-01-01T00:00:00</date>", {}},
        {"<date>2024-01-01T00:00:00.5Z</date>", {}},
        {"<date>+024-01-01T00:00:00Z</date>", {}},
        {"<date>not a date</date>", {}},
        {"<date>2262-04-11T23:47:16Z</date>", Date(floor<seconds>(Date::max()))},
        {"<date>2262-04-11T23:47:17Z</date>", {}},
        {"<date>1677-09-21T00:12:44Z</date>", Date(ceil<seconds>(Date::min()))},
        {"<date>1677-09-21T00:12:43Z</date>", {}},
        {"<date>9999-12-31T23:59:59Z</date>", {}},
        {"<date>1600-01-01T00:00:00Z</date>", {}},
        {"<data>AAEC/w==</data>", bytes},
        {"<data>\n\tAAEC\n\t/w==\n</data>", bytes},
        {"<data></data>", Data()},
        {"<data>!!!notbase64***</data>", {}},
        {"<data>AAE</data>", {}},
        {"<data>A===</data>", {}},
        {"<data>AA=A</data>", {}},
        {"<dict><key>v</key></dict>", {}},
        {"<dict><key>a</key><key>b</key><true/></dict>", {}},
        {"<dict><true/></dict>", {}},
        {"<dict><key>a</key><true/><key>a</key><false/></dict>", Dictionary{{"a", false}}},
        {"<array><key>a</key></array>", {}},
        {"<true>yes</true>", {}},
        {"<array>text</array>", {}},
        {"<string><b/></string>", {}},
        {"<true/><false/>", {}},
        {"<unknown/>", {}},
    };
    expectReadAs(cases, [](const std::string& body) { return "<plist version=\"1.0\">" + body + "</plist>"; });
    // The root may stand without the enclosing `plist` element, but there must be exactly one.
    EXPECT_EQ(parse("<dict><key>bare</key><true/></dict>"), Value(Dictionary{{"bare", true}}));
    EXPECT_FALSE(parse("<dict/><dict/>"));
}

TEST(PropertyList, ReadsBinaryValuesExactlyOrNotAtAll) {
    using namespace std::chrono;
    // The fraction is added after the conversion to seconds, so a case can place a date just
    // inside or outside the range.
    const auto dateAt = [](sys_seconds time, double fraction = 0) {
        return realBytes(duration<double>(time - referenceDate).count() + fraction);
    };
    // `Date` holds the start of its last second, and of its first only the end.
    const auto last = floor<seconds>(Date::max());
    const auto first = ceil<seconds>(Date::min());
    // Integers of one, two and four bytes are unsigned and those of eight are signed, so FF is 255
    // but eight times FF is -1. Sixteen bytes are accepted if the value fits 64 signed bits, which
    // means that the upper half merely repeats the sign. Half a second past the last whole second
    // still fits `Date`, while 0.9 does not; the first second mirrors this. In UTF-16 a surrogate
    // pair gives one character, and a lone half is refused, also at the very end.
    const std::vector<Case> cases = {
        {"\x10\xFF", 255},
        {"\x11\xFF\xFF", 65535},
        {"\x12" + bigEndian(UINT32_MAX, 4), std::int64_t{UINT32_MAX}},
        {"\x13" + bigEndian(UINT64_MAX, 8), -1},
        {"\x14" + bigEndian(UINT64_MAX, 8) + bigEndian(UINT64_MAX, 8), -1},
        {"\x14" + bigEndian(0, 8) + bigEndian(INT64_MAX, 8), INT64_MAX},
        {"\x14" + bigEndian(0, 8) + bigEndian(UINT64_MAX, 8), {}},
        {"\x14" + bigEndian(UINT64_MAX, 8) + bigEndian(INT64_MAX, 8), {}},
        {"\x14" + bigEndian(1, 8) + bigEndian(0, 8), {}},
        {"\x15" + bigEndian(0, 16) + bigEndian(1, 16), {}},
        {"\x22" + bigEndian(std::bit_cast<std::uint32_t>(1.5F), 4), 1.5},
        {"\x23" + realBytes(-0.5), -0.5},
        {"\x21\x00\x00"s, {}},
        {"\x33" + realBytes(-0.5), Date(referenceDate - 500ms)},
        {"\x33" + realBytes(1e9 + 0.25), Date(referenceDate + 1'000'000'000s + 250ms)},
        {"\x33" + dateAt(sys_days(2100y / 1 / 1)), Date(sys_days(2100y / 1 / 1))},
        {"\x33" + dateAt(sys_days(1900y / 6 / 1)), Date(sys_days(1900y / 6 / 1))},
        {"\x33" + dateAt(last, 0.5), Date(last + 500ms)},
        {"\x33" + dateAt(last, 0.9), {}},
        {"\x33" + dateAt(last + 1s), {}},
        {"\x33" + dateAt(first - 1s, 0.5), Date(first - 500ms)},
        {"\x33" + dateAt(first - 1s, 0.1), {}},
        {"\x33" + realBytes(1e300), {}},
        {"\x33" + realBytes(NAN), {}},
        {"\x33" + realBytes(-HUGE_VAL), {}},
        {"\x42\x01\x02", Data{std::byte{1}, std::byte{2}}},
        {"\x62\xD8\x3D\xDE\x00"s, "\U0001F600"},
        {"\x60", ""},
        {"\x63\x00x\xD8\x00\x00y"s, {}},
        {"\x63\x00x\xDC\x00\x00y"s, {}},
        {"\x62\x00x\xD8\x3D"s, {}},
        {"\x52x\x80", {}},
        {"\x00"s, {}},
        {"\x0F", {}},
        {"\x80\x01", {}},
    };
    expectReadAs(cases, [](const std::string& object) { return binaryList({object}); });
    // Here the integer serves as the key of a dictionary, which must be a text.
    EXPECT_FALSE(parse(binaryList({"\xD1" + reference(1) + reference(1), "\x10\x01"})));
    // C2 marks a set of two members, which is read as an array. Both references lead to the same
    // object, and neither is dropped as a duplicate.
    EXPECT_EQ(parse(binaryList({"\xC2" + reference(1) + reference(1), "\x10\x01"})), Value(Array{1, 1}));
}

TEST(PropertyList, WritesWhatXMLCannotCarryInTheBinaryForm) {
    // XML 1.0 allows no control characters below the space except tab, line feed and carriage
    // return, and neither U+FFFE nor U+FFFF. A single such character, even in a key, moves the
    // whole list to the binary form. The date beside it must survive that form too.
    for (const Value& value : Array{"x\x01y", "\x1F", "\uFFFE", "é\uFFFF", Dictionary{{"\x7F\x07", 1}}}) {
        const Value root = Dictionary{{"key", value}, {"date", Date(std::chrono::seconds(1'700'000'000))}};
        const auto written = writePropertyList(root);
        ASSERT_TRUE(written) << value.description();
        EXPECT_TRUE(asText(*written).starts_with("bplist00")) << value.description();
        const auto read = parsePropertyList(*written);
        EXPECT_EQ(read, root) << value.description();
    }
    // These lie just inside what XML can carry, so the list stays in XML. The carriage return is
    // the delicate one, since an XML parser turns a literal one into a line feed.
    for (const Value& value : Array{"\t\n\r\u0080\uFFFD\U0010FFFF", -0.0}) {
        const auto written = writePropertyList(Array{value});
        ASSERT_TRUE(written);
        EXPECT_TRUE(asText(*written).starts_with("<?xml")) << value.description();
        EXPECT_EQ(parsePropertyList(*written), Value(Array{value}));
    }
    const auto negativeZero = parsePropertyList(writePropertyList(-0.0).value());
    // Negative zero compares equal to zero, so the check above would miss a lost sign.
    EXPECT_TRUE(std::signbit(negativeZero.value().asNumber().value()));
}

TEST(PropertyList, LimitsTheNesting) {
    const auto deepest = parse(xmlChain(512));
    ASSERT_TRUE(deepest);
    // Both forms count levels alike: 512 arrays, the innermost of them empty, are the most that is
    // read.
    EXPECT_EQ(parse(binaryChain(512, 1)), deepest);
    EXPECT_TRUE(writePropertyList(*deepest));
    EXPECT_FALSE(writePropertyList(Dictionary{{"one more", *deepest}}));
    for (const int depth : {513, 200'000}) {
        EXPECT_FALSE(parse(xmlChain(depth)));
        // A closing tag within a comment must not lower the count. If it did, each opening would
        // be cancelled at once and the depth would never appear to pass 1.
        EXPECT_FALSE(parse(xmlChain(depth, "<array><!-- </array> -->")));
        EXPECT_FALSE(parse(binaryChain(depth, 1)));
    }
}

TEST(PropertyList, RefusesBinaryListsThatUnfoldWithoutEnd) {
    // The array contains itself, so following its reference would never end.
    EXPECT_FALSE(parse(binaryList({"\xA1" + reference(0)})));
    // The number of copies doubles with each level, so 64 small objects would unfold to 2^63
    // copies of the innermost array. The depth alone is well within the limit.
    EXPECT_FALSE(parse(binaryChain(64, 2)));
    // The 12 after AF marks a count in four bytes. The references take 400 kB, and together with
    // the long text they would unfold to 100 GB. The same references to a text of one character
    // are accepted, so it is not their number that is refused.
    const std::string manyReferences = "\xAF\x12" + bigEndian(100'000, 4) + repeated(reference(1), 100'000);
    const std::string longText = "\x5F\x12" + bigEndian(1'000'000, 4) + std::string(1'000'000, 'x');
    EXPECT_FALSE(parse(binaryList({manyReferences, longText})));
    EXPECT_TRUE(parse(binaryList({manyReferences, "Qx"})));

    // One block of 1 MiB. Both lists take little more than that themselves, but 120 copies would
    // unfold to 120 MiB, while 8 copies stay within the limit.
    const std::string block = "\x4F\x12" + bigEndian(1 << 20, 4) + std::string(1 << 20, 'x');
    EXPECT_FALSE(parse(binaryList({"\xAF\x10\x78" + repeated(reference(1), 120), block})));
    EXPECT_TRUE(parse(binaryList({"\xA8" + repeated(reference(1), 8), block})));

    // Each copy counts what it takes: 300 copies of 300 elements take 5 MB, where a list of 2.5 kB may take 4.3 MB.
    EXPECT_FALSE(parse(binaryChain(3, 300)));
    EXPECT_TRUE(parse(binaryChain(3, 250)));
    // A member takes a tree's node of about 150 bytes, so 300 copies of 150 members take 6.8 MB.
    const auto sharedDictionary = [](int copies, int members) {
        // Object 0 is an array that refers to object 1 `copies` times. Object 1 is the dictionary,
        // and its keys follow from object 2 on.
        std::vector<std::string> objects = {header(0xA, copies) + repeated(reference(1), copies), header(0xD, members)};
        for (int member = 0; member < members; ++member) {
            objects[1] += reference(2 + member);
            // 53 marks a text of three characters. Adding 1000 and dropping the first digit pads
            // the number, so member 7 becomes "007"; this holds for up to 1000 members.
            objects.push_back("\x53" + std::to_string(1000 + member).substr(1));
        }
        // A binary dictionary lists all its keys first and then all its values. Every value here
        // is the first key's text, so the list grows only by the keys.
        objects[1] += repeated(reference(2), members);
        return binaryList(objects);
    };
    EXPECT_FALSE(parse(sharedDictionary(300, 150)));
    // With 80 members there are 24,000 nodes instead of 45,000, and the list is accepted.
    EXPECT_TRUE(parse(sharedDictionary(300, 80)));
}

} // namespace
} // namespace platform
