/*
 * Checks the JSON value type, the reader and writer built on it, and the decoder that turns a
 * document into C++ types. The reader and writer report failure with an empty optional, while the
 * decoder throws an error that carries a kind and the path to the failing place. Several tests go
 * from text to value and back, so they fix the exact output as well as the meaning.
 */
#include "platform/Foundation/JSON.hpp"

#include "platform/Foundation/JSONDecoder.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

using namespace std::string_literals;

std::string nestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Value, KeepsBooleansAndNumbersApart) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(true));
    // As a double, INT64_MAX rounds up to 2^63, so a comparison made in floating point would
    // wrongly find the two equal.
    EXPECT_NE(Value(INT64_MAX), Value(0x1p63));
    EXPECT_EQ(Value(true).asNumber(), std::nullopt);
    EXPECT_EQ(Value(1.5).asInteger(), std::nullopt);
}

TEST(Value, CanBeReplacedByAPartOfItself) {
    Value value = Dictionary{{"inner", Dictionary{{"list", Array{"a\"b", 1.5, nullptr, Data(2)}}}}};
    // The source lies inside the value that is being overwritten, so it must not be destroyed
    // before it has been taken over.
    value = value["inner"];
    EXPECT_EQ(value.description(), R"({"list": ["a\"b", 1.5, null, <2 bytes>]})");
}

TEST(JSON, ReadsAndWritesEveryKind) {
    const std::string text = R"({"a":[true,null,-9223372036854775808,0.1],"b":{"é":"x\u0000\n"}})";
    const Value value = Dictionary{{"a", Array{true, nullptr, INT64_MIN, 0.1}}, {"b", Dictionary{{"é", "x\0\n"s}}}};
    EXPECT_EQ(parseJSON(text), value);
    EXPECT_EQ(writeJSON(value), text);
    // 2^64 - 1 does not fit a signed 64-bit integer, so it is read as a double and rounds to 2^64.
    EXPECT_EQ(parseJSON("18446744073709551615"), Value(0x1p64));
}

TEST(JSON, RefusesMalformedText) {
    // The `s` suffix keeps the NUL as part of the text, so what follows it counts as trailing
    // garbage instead of being cut off.
    for (const std::string& text : {""s, "{"s, "[1,]"s, "{} x"s, "{}\0x"s, "1e999"s, "\"\xff\""s, R"("\ud800")"s}) {
        EXPECT_EQ(parseJSON(text), std::nullopt) << text;
    }
}

TEST(JSON, AScriptsTextMayHoldLoneSurrogates) {
    // A surrogate escape without its partner becomes U+FFFD, written here as EF BF BD, while a
    // proper pair still gives one character. An escaped backslash before `ud83d` starts no escape,
    // so that text stays as it is, but a third backslash does start one. An escape with too few
    // digits is still refused.
    const std::pair<std::string, std::optional<Value>> cases[] = {
        {R"(["abc\ud83d"])", Array{"abc\xEF\xBF\xBD"}},
        {R"({"\uDC00\uD800": 1})", Dictionary{{"\xEF\xBF\xBD\xEF\xBF\xBD", 1}}},
        {R"("\ud83d\ude00 \ud83d")", "\xF0\x9F\x98\x80 \xEF\xBF\xBD"},
        {R"("\\ud83d")", "\\ud83d"},
        {R"("\\\ud83d")", "\\\xEF\xBF\xBD"},
        {R"("\u0041\ud8")", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseScriptJSON(text), value) << text;
    }
    // The leniency covers escapes within strings; one that stands outside a string is refused like
    // other malformed text.
    for (const std::string& text : {""s, "{} x"s, "{}\0x"s, R"(\ud800)"s, R"({"a": \ud800})"s}) {
        EXPECT_EQ(parseScriptJSON(text), std::nullopt) << text;
    }
}

TEST(JSON, RefusesWhatItCannotCarry) {
    // Bytes, dates, numbers that are not finite and text that is not UTF-8 have no JSON form. One
    // of them, even as a key, makes the whole document fail.
    for (const Value& value : Array{Data(), Date(), NAN, HUGE_VAL, "\xff", Dictionary{{"\xff", 1}}}) {
        EXPECT_EQ(writeJSON(Array{1, value}), std::nullopt) << value.description();
    }
}

TEST(JSON, LimitsTheNesting) {
    const auto deepest = parseJSON(nestedArrays(512));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(writeJSON(*deepest), nestedArrays(512));
    // The dictionary adds a 513th level, so the writer has the same limit as the reader.
    EXPECT_FALSE(writeJSON(Dictionary{{"one more", *deepest}}));
    EXPECT_FALSE(parseJSON(nestedArrays(513)));
    EXPECT_FALSE(parseJSON(nestedArrays(1'000'000)));
}

TEST(JSONDecoder, ConvertsSnakeCaseKeysAtEveryDepth) {
    const JSONDecoder decoder{JSONDecoder::KeyDecodingStrategy::convertFromSnakeCase};
    // Underscores at either end are kept and the words between are joined, so `_IMAGE__url_`
    // becomes `_imageUrl_`. A key without an inner underscore, such as `Kept` or `__`, stays
    // unchanged, and so does the value `a_b`. `One_two` and `oneTwo` end up as the same key, which
    // holds 5.
    const auto json = R"([{"title_text": "a_b", "_IMAGE__url_": 1, "Kept": 2, "__": 3, "One_two": 4, "oneTwo": 5}])";
    EXPECT_EQ(writeJSON(decoder.document(dataFromText(json))),
              R"([{"Kept":2,"__":3,"_imageUrl_":1,"oneTwo":5,"titleText":"a_b"}])");
}

// Decoding happens in the constructor. Members are initialized in the order of their declaration,
// so a failure in `sizes` is reported before one in `name` or `ratio`.
struct Sizes {
    explicit Sizes(const Decoder& decoder)
        : sizes(decoder.decode<std::vector<std::uint8_t>>("sizes")), name(decoder.decodeIfPresent<std::string>("name")),
          ratio(decoder.decodeIfPresent<float>("ratio")) {}

    std::vector<std::uint8_t> sizes;
    std::optional<std::string> name;
    std::optional<float> ratio;
};

TEST(JSONDecoder, NamesTheKindAndThePlaceOfAFailure) {
    // 2.0 is a whole number and so passes as an integer, null counts as absent for an optional
    // member, and -3e38 is still within the range of a float.
    const auto decoded =
        JSONDecoder().decode<Sizes>(dataFromText(R"({"sizes": [1, 2.0], "name": null, "ratio": -3e38})"));
    EXPECT_THAT(decoded.sizes, testing::ElementsAre(1, 2));
    EXPECT_EQ(decoded.name, std::nullopt);
    EXPECT_FLOAT_EQ(decoded.ratio.value_or(0), -3e38F);

    using enum DecodingError::Kind;
    // Each message starts with the path to the failure, with an index for an array element. A
    // wrong type differs in kind from a number that does not fit: `true` is a mismatch, but 1.5
    // and 256 for a byte, or -1e39 for a float, are corrupted data.
    const std::tuple<const char*, DecodingError::Kind, const char*> cases[] = {
        {"{", dataCorrupted, "the data"},
        {"[]", typeMismatch, "expected an object"},
        {"{}", keyNotFound, "sizes: "},
        {R"({"sizes": null})", valueNotFound, "sizes: "},
        {R"({"sizes": [1, true]})", typeMismatch, "sizes[1]: "},
        {R"({"sizes": [1.5]})", dataCorrupted, "sizes[0]: "},
        {R"({"sizes": [256]})", dataCorrupted, "sizes[0]: "},
        {R"({"sizes": [], "name": 1})", typeMismatch, "name: "},
        {R"({"sizes": [], "ratio": -1e39})", dataCorrupted, "ratio: "},
    };
    for (const auto& [json, kind, start] : cases) {
        try {
            JSONDecoder().decode<Sizes>(dataFromText(json));
            // Reached only if decoding did not throw.
            ADD_FAILURE() << json;
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.kind(), kind) << json;
            EXPECT_THAT(error.what(), testing::StartsWith(start));
        }
    }
}

} // namespace
} // namespace platform
