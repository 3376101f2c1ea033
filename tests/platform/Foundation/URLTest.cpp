/*
 * Pins down how URLs are parsed, taken apart, extended and put together again. URL keeps the text
 * it was given and derives its parts on request, while URLComponents holds unescaped parts and
 * escapes them when it builds a URL. Most cases concern the border between the two: a character
 * that belongs to one part must not be read as the start of another.
 */
#include "platform/Foundation/URLComponents.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_literals;

TEST(URL, KeepsItsTextAndAnswersItsParts) {
    // The text stays untouched while the answers are normalized: the scheme in lower case, the
    // host without brackets, the path without escapes. The ".." is not resolved.
    const std::string text = "HTTPS://user@[::1]:8443/a%20b/../c?x[]=%7e#top";
    const auto url = URL::fromString(text);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), text);
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->host(), "::1");
    EXPECT_EQ(url->port(), 8443);
    EXPECT_EQ(url->path(), "/a b/../c");

    for (const char* hostless : {"mailto:a@b.c", "sms:&body=x", "file:///tmp", "relative/path", "?only=query"}) {
        EXPECT_EQ(URL::fromString(hostless).value().host(), std::nullopt) << hostless;
    }
}

TEST(URL, OriginIsWrittenAsBrowsersWriteIt) {
    // A port is left out only if it is the default of its own scheme: 443 disappears from https
    // but stays with http. The user is dropped, and an IPv6 host gets its brackets back.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"HTTPS://Example.COM/page?x#y", "https://example.com"},
        {"https://example.com:443/", "https://example.com"},
        {"https://example.com:8443/", "https://example.com:8443"},
        {"http://example.com:80/", "http://example.com"},
        {"http://example.com:443/", "http://example.com:443"},
        {"https://user@[::1]:18492/a", "https://[::1]:18492"},
        {"mailto:a@b.c", std::nullopt},
        {"file:///tmp", std::nullopt},
    };
    for (const auto& [text, origin] : cases) {
        EXPECT_EQ(URL::fromString(text).value().origin(), origin) << text;
    }
}

TEST(URL, RefusesMalformedText) {
    // The s suffix keeps the zero byte inside its string; a plain literal would end there and pass
    // as "a:b". Port 70000 is beyond the largest, 65535.
    for (const std::string& text : {""s, "a b"s, "a:%"s, "a:%4"s, "a:%zz"s, "a:é"s, "a:b\0c"s, "a:#b#c"s,
                                    "http://a\\b"s, "http://host:port"s, "http://host:70000"s, "http://[::1"s}) {
        EXPECT_FALSE(URL::fromString(text)) << text;
    }
}

TEST(URL, FilePathsSurviveAnyCharacter) {
    // The byte 0xFF is not valid UTF-8, so escaping has to work on bytes and not on decoded
    // characters.
    const URL file = URL::fileURL("/tmp/50% #é?\xff").appendingPathComponent("a b").appendingPathExtension("json");
    EXPECT_EQ(file.path(), "/tmp/50% #é?\xff/a b.json");
    EXPECT_EQ(URL::fileURL("relative").path(), std::filesystem::current_path() / "relative");
    // The slashes on both sides merge into one, and the query and fragment stay behind the path.
    // An extension goes before the trailing slash.
    EXPECT_EQ(URL::fromString("a://h/p/?q#f")->appendingPathComponent("/x").absoluteString(), "a://h/p/x?q#f");
    EXPECT_EQ(URL::fromString("a://h/p/?q")->appendingPathExtension("x").absoluteString(), "a://h/p.x/?q");
}

TEST(URL, PercentEncodingKeepsOnlyTheAllowedCharacters) {
    EXPECT_EQ(addingPercentEncoding("a~&=+?/ %#é\0"s, URLCharacters::queryAllowed), "a~&=+?/%20%25%23%C3%A9%00");
    EXPECT_EQ(addingPercentEncoding("a~&=+?/", URLCharacters::unreserved), "a~%26%3D%2B%3F%2F");
}

TEST(URLComponents, SplitsTheQueryBeforeRemovingEscapes) {
    // Unescaping first would turn "%26" into a separator and cut "1&2" in two. The empty piece in
    // "&&" is skipped, "b" has no value while "c=" has an empty one, only the first "=" separates,
    // and "+" is not a space.
    const auto components = URLComponents::fromURL(*URL::fromString("app://open?a=1%262&&b&c=&d=x=y+z%00"));
    EXPECT_EQ(components.value().queryItems,
              (std::vector<URLQueryItem>{{"a", "1&2"}, {"b", std::nullopt}, {"c", ""}, {"d", "x=y+z\0"s}}));
}

TEST(URLComponents, NoPartCanSpillIntoAnother) {
    const URLComponents components{.scheme = "https",
                                   .host = "example.com",
                                   .port = 8443,
                                   .path = "/a?b",
                                   .queryItems = {{{"k=", "1&x=2#"}, {"e", ""}}}};
    EXPECT_EQ(components.url().value().absoluteString(), "https://example.com:8443/a%3Fb?k%3D=1%26x%3D2%23&e=");

    // Written out, some of these would change meaning: without a host, "//other.com" would read as
    // one, and without a scheme, "javascript:x" would gain one.
    const URLComponents malformed[] = {
        {.scheme = "https", .host = "example.com", .path = "no-slash"},
        {.scheme = "https", .host = "example.com@other.com"},
        {.scheme = "https", .host = "example.com", .port = 70000},
        {.scheme = "https", .path = "//other.com"},
        {.scheme = "https://other.com/", .host = "example.com"},
        {.path = "javascript:x"},
        {.scheme = "", .path = "x"},
    };
    for (const URLComponents& each : malformed) {
        // The message is evaluated only when the check fails, which is when there is a URL to
        // dereference.
        EXPECT_FALSE(each.url()) << each.url()->absoluteString();
    }
}

} // namespace
} // namespace platform
