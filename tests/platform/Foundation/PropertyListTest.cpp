#include "platform/Foundation/PropertyList.hpp"

#include <gtest/gtest.h>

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

std::string bigEndian(std::uint64_t number, int size) {
    std::string bytes;
    while (size-- > 0) {
        bytes += static_cast<char>(number >> (8 * size));
    }
    return bytes;
}

std::string reference(std::uint64_t object) {
    return bigEndian(object, 4);
}

/// The first object is the root.
std::string binaryList(const std::vector<std::string>& objects) {
    std::string list = "bplist00";
    std::string offsets;
    for (const std::string& object : objects) {
        offsets += bigEndian(list.size(), 4);
        list += object;
    }
    return list + offsets + bigEndian(0x0404, 8) + bigEndian(objects.size(), 8) + bigEndian(0, 8) +
           bigEndian(list.size(), 8);
}

/// Arrays that each hold the next one `width` times.
std::string binaryChain(int depth, int width) {
    std::vector<std::string> objects;
    for (int level = 1; level < depth; ++level) {
        objects.push_back(bigEndian(0xA0 + width, 1) + repeated(reference(level), width));
    }
    objects.emplace_back("\xA0");
    return binaryList(objects);
}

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
        Array(),
        Dictionary(),
        Dictionary{{"", 1}, {"a&b", Array{1, "2"}}},
    };
    for (const Value& value : values) {
        const Value root = Dictionary{{"key", value}};
        const auto written = writePropertyList(root);
        ASSERT_TRUE(written) << value.description();
        EXPECT_EQ(parsePropertyList(*written), root) << asText(*written);
    }
    for (const Value& value : Array{nullptr, "\xff", "a\0b"s, Dictionary{{"\xff", 1}}, Date::max()}) {
        EXPECT_FALSE(writePropertyList(Array{1, value})) << value.description();
    }
}

TEST(PropertyList, ReadsHandWrittenXMLAndTheBinaryForm) {
    const Value expected = Dictionary{{"a", Array{true, "<é>"}}};
    EXPECT_EQ(parse("\xEF\xBB\xBF<?xml version='1.0'?><!DOCTYPE plist><plist version='1.0'><dict><!-- <dict> -->\n"
                    "<key>a</key> <array><true/><string><![CDATA[<]]>&#233;&gt;</string></array></dict></plist>"),
              expected);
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
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(parse(whole.substr(0, size))) << size;
    }
    EXPECT_FALSE(parse(binaryList({"\xAF\x13" + bigEndian(UINT64_MAX, 8)})));
    EXPECT_FALSE(parse(binaryList({"c\0a\0\0\0b"s})));
}

TEST(PropertyList, LimitsTheNesting) {
    const auto deepest = parse(xmlChain(512));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(parse(binaryChain(512, 1)), deepest);
    EXPECT_TRUE(writePropertyList(*deepest));
    EXPECT_FALSE(writePropertyList(Dictionary{{"one more", *deepest}}));
    for (const int depth : {513, 200'000}) {
        EXPECT_FALSE(parse(xmlChain(depth)));
        EXPECT_FALSE(parse(xmlChain(depth, "<array><!-- </array> -->")));
        EXPECT_FALSE(parse(binaryChain(depth, 1)));
    }
}

TEST(PropertyList, RefusesBinaryListsThatUnfoldWithoutEnd) {
    EXPECT_FALSE(parse(binaryList({"\xA1" + reference(0)})));
    EXPECT_FALSE(parse(binaryChain(64, 2)));
    const std::string manyReferences = "\xAF\x12" + bigEndian(100'000, 4) + repeated(reference(1), 100'000);
    const std::string longText = "\x5F\x12" + bigEndian(1'000'000, 4) + std::string(1'000'000, 'x');
    EXPECT_FALSE(parse(binaryList({manyReferences, longText})));
    EXPECT_TRUE(parse(binaryList({manyReferences, "Qx"})));
}

} // namespace
} // namespace platform
