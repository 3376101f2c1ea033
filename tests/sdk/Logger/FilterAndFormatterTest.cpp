/*
 * Runs the logger's filters and line formatters directly, without a logger or a destination. Two
 * helpers wrap a user info or a level in a fresh LogDetails, hand it over with a line and return
 * the verdict or the changed line. The filter and formatter objects keep their settings from one
 * check to the next within a test, so later expectations build on earlier calls and the order of
 * the statements matters. The merge test needs no helper and compares the dictionaries that `|`
 * builds.
 */
#include "sdk/internal/Utilities/Logger/Filters/TagFilter.hpp"
#include "sdk/internal/Utilities/Logger/LogFormatters/Base64LogFormatter.hpp"
#include "sdk/internal/Utilities/Logger/LogFormatters/PrePostFixLogFormatter.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"
#include "sdk/internal/Utilities/Logger/Protocols/UserInfoTaggingProtocol.hpp"
#include "tests/sdk/Logger/LoggerFixtures.hpp"

namespace vosket {
namespace {

using namespace testing;
using UserInfo = VLogger::UserInfo;
using Mode = VLogger::UserInfoFilter::Mode;

// True means that the line would be dropped, so for an including filter it is the opposite of a
// match. The line is empty, which leaves the user info as the thing to judge by.
bool drops(VLoggerFilter& filter, const UserInfo& userInfo) {
    VLogger::LogDetails details{.userInfo = userInfo};
    std::string line;
    return filter.shouldExclude(details, line);
}

// `line` is a copy because the formatter changes it in place; the changed copy is the result.
std::string formatted(VLoggerLogFormatter& formatter, Level level, std::string line = "line") {
    VLogger::LogDetails details{.level = level};
    formatter.format(details, line);
    return line;
}

TEST(TagFilter, IncludesOrExcludesWhatMatches) {
    const std::string tags = "com.vosket.sdk.logger.tags";
    const std::string internal = "com.vosket.sdk.logger.internal";
    const struct {
        const char* name;
        UserInfo userInfo;
        bool matches;
    } cases[] = {
        {"its tag", Tag("a").dictionary(), true},
        {"another tag", Tag("b").dictionary(), false},
        {"no tag", {}, false},
        {"a list with it", Tag::names({"b", "a"}), true},
        {"a list without it", Tag::names({"b", "c"}), false},
        {"a list that is not all texts", {{tags, Array{"a", 1}}}, false},
        {"a set with it", {{tags, TextSet{"b", "a"}}}, true},
        {"an empty set", {{tags, TextSet()}}, false},
        {"a number", {{tags, 1}}, false},
        {"another key", {{"key", "a"}}, false},
        {"an internal message", Tag("a") | VLogger::Constants::internalUserInfo(), false},
        {"a number as the internal mark", {{tags, "a"}, {internal, 1}}, true},
    };
    // Both filters look for the tag a, so one `matches` column serves them: the including filter
    // drops what does not match, the excluding one drops what does. For "its tag" that gives false
    // and true.
    const auto include = VLogger::TagFilter::includeFrom({Tag("a")});
    const auto exclude = VLogger::TagFilter::excludeFrom({Tag("a")});
    for (const auto& [name, userInfo, matches] : cases) {
        EXPECT_EQ(drops(*include, userInfo), !matches) << name;
        EXPECT_EQ(drops(*exclude, userInfo), matches) << name;
    }

    // Until here an internal message counted as no match even with the tag a. With this setting
    // its tags are looked at like those of other messages.
    include->setApplyFilterToInternalMessages(true);
    EXPECT_TRUE(drops(*include, {{internal, true}}));
    EXPECT_FALSE(drops(*include, {{internal, true}, {tags, "a"}}));
}

TEST(UserInfoFilter, MatchesUnderItsKeyWhichIsEmptyAtFirst) {
    const auto filter = make<VLogger::UserInfoFilter>(Mode::excludeFrom, std::vector{Tag("a")});
    // A new filter does not look under the key that tags use, so the dictionary of a listed tag
    // passes.
    EXPECT_FALSE(drops(*filter, Tag("a").dictionary()));
    EXPECT_TRUE(drops(*filter, {{"", "a"}}));

    filter->setUserInfoKey("key");
    // The result tells whether the item was new. The tag a came in through the constructor and
    // survives the change of key, so adding it again gives false.
    EXPECT_FALSE(filter->addItem("a"));
    EXPECT_TRUE(filter->addItem("b"));
    EXPECT_TRUE(drops(*filter, {{"key", "b"}}));
    filter->clear();
    // With no items left nothing matches, and an excluding filter then drops nothing.
    EXPECT_FALSE(drops(*filter, {{"key", "b"}}));
}

TEST(UserInfoFilter, DescribesShortListsInOneLine) {
    const auto filter = make<VLogger::TagFilter>(Mode::includeFrom, TextSet{"b", "a"});
    // The items go in unsorted and are described in sorted order. Five of them still fit the
    // one-line form; the sixth, added below, switches to one item per line.
    filter->addItems({"e", "d", "c"});
    EXPECT_EQ(filter->debugDescription(), "TagFilter: Including only matches for: a, b, c, d, e");

    filter->addItem("f");
    // Turns the including filter into an excluding one and keeps its items.
    filter->setInverse(false);
    filter->setApplyFilterToInternalMessages(true);
    EXPECT_EQ(filter->debugDescription(),
              "TagFilter: (Filtering Internal) Excluding matches for: \n\t- a\n\t- b\n\t- c\n\t- d\n\t- e\n\t- f");
}

TEST(UserInfo, MergesTheValuesOfOneKey) {
    // Two single values become an array with the left one first, and two arrays are joined. A
    // single value goes to the end of an array on either side, so "l" with [1, 2] gives [1, 2,
    // "l"]. Where a TextSet meets a text, the left value stays as it is.
    const struct {
        UserInfoValue left, right, merged;
    } cases[] = {
        {"l", "r", Array{"l", "r"}},          {Array{1, 2}, Array{3, 4}, Array{1, 2, 3, 4}},
        {Array{1, 2}, "r", Array{1, 2, "r"}}, {"l", Array{1, 2}, Array{1, 2, "l"}},
        {TextSet{"l"}, "r", TextSet{"l"}},    {"l", TextSet{"r"}, "l"},
    };
    for (const auto& [left, right, merged] : cases) {
        // The keys `left` and `right` occur on one side each and must come through the merge
        // unchanged.
        const UserInfo result = UserInfo{{"both", left}, {"left", 1}} | UserInfo{{"both", right}, {"right", 2}};
        EXPECT_TRUE((result == UserInfo{{"both", merged}, {"left", 1}, {"right", 2}}));
    }
    EXPECT_TRUE((Tag("a") | Tag("b") | Tag("c")) == Tag::names({"a", "b", "c"}));
    // With a dictionary on the left instead of a tag, the names come out the other way round: the
    // right-hand tag is first.
    EXPECT_TRUE((Tag("a").dictionary() | Tag("b")) == Tag::names({"b", "a"}));
}

TEST(Base64LogFormatter, EncodesTheLineWithoutLineBreaks) {
    const auto formatter = make<VLogger::Base64LogFormatter>();
    EXPECT_EQ(formatted(*formatter, Level::info, ""), "");
    // Four bytes for the emoji and two for the rest make 6 bytes, thus 8 characters without
    // padding. The + signs show the standard alphabet, not the URL variant.
    EXPECT_EQ(formatted(*formatter, Level::info, "📢?>"), "8J+Toj8+");
    // 300 bytes are 100 groups of three, each written as four characters. A single line break
    // would push the size past 400.
    EXPECT_THAT(formatted(*formatter, Level::info, std::string(300, 'x')), SizeIs(400));
}

TEST(PrePostFixLogFormatter, SetsAndRemovesTextsForOneLevelOrAll) {
    const auto formatter = make<VLogger::PrePostFixLogFormatter>();
    // Formats anew on each call, so it shows the texts in force at that moment, for the level
    // error and for one other level.
    const auto results = [&] { return Lines{formatted(*formatter, Level::error), formatted(*formatter, Level::none)}; };
    EXPECT_THAT(results(), ElementsAre("line", "line"));

    formatter->apply("A", "B", Level::error);
    EXPECT_THAT(results(), ElementsAre("AlineB", "line"));
    EXPECT_THAT(formatter->debugDescription(),
                AllOf(StartsWith("PrePostFixLogFormatter: \n\t- Verbose > None | None\n"),
                      HasSubstr("\n\t- Error > A | B\n"), EndsWith("\n\t- None > None | None")));

    // Without a level the pair goes to all levels and replaces both texts: the missing postfix
    // also removes the B that error had.
    formatter->apply("C", std::nullopt);
    EXPECT_THAT(results(), ElementsAre("Cline", "Cline"));
    formatter->apply(std::nullopt, std::nullopt, Level::error);
    EXPECT_THAT(results(), ElementsAre("line", "Cline"));
    formatter->apply(std::nullopt, std::nullopt);
    EXPECT_THAT(results(), ElementsAre("line", "line"));
}

} // namespace
} // namespace vosket
