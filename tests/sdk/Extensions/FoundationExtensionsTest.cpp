#include "platform/Foundation/JSON.hpp"
#include "sdk/internal/Extensions/Foundation/Bundle.hpp"
#include "sdk/internal/Extensions/Foundation/Coder.hpp"
#include "sdk/internal/Extensions/Foundation/Dictionary.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "sdk/internal/Extensions/Foundation/URL.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using testing::ElementsAre;

TEST(DictionaryExtensions, OnlyObjectsPassBetweenTextAndDictionary) {
    const Dictionary dictionary{{"a", Array{1, "two"}}};
    const std::string json = v_toJSON(dictionary).value();
    EXPECT_THAT(json, testing::HasSubstr("\n "));
    EXPECT_EQ(v_toNSDictionary(json), dictionary);
    EXPECT_EQ(v_toNSDictionary(dataFromText("{}")), Dictionary());
    EXPECT_FALSE(v_toJSON({{"date", Date()}}));
    for (const char* text : {"[]", "1", "not JSON"}) {
        EXPECT_FALSE(v_toNSDictionary(text)) << text;
    }
}

TEST(URLExtensions, TheLastQueryItemOfANameDecides) {
    const std::pair<const char*, Dictionary> cases[] = {
        {"app://open", {}},
        {"app://open?a=1&b=2&a=3", {{"a", "3"}, {"b", "2"}}},
        {"app://open?a=1&a&b=", {{"b", ""}}},
        {"app://open?q=%22%26", {{"q", "\"&"}}},
    };
    for (const auto& [link, expected] : cases) {
        EXPECT_EQ(parseJSON(v_queryItemsAsJSONString(urlWithTarget(link).value()).value()), Value(expected)) << link;
    }
    EXPECT_FALSE(v_queryItemsAsJSONString(urlWithTarget("app://open?a=%FF").value()));
    EXPECT_FALSE(urlWithTarget(std::nullopt));
}

TEST(URLExtensions, CreatingAFolderLogsOnlyAFailure) {
    const support::TemporaryFolder folder;
    const support::LogCapture log;
    const URL file = URL::fileURL(folder.write("file", "contents"));

    EXPECT_TRUE(v_fileExists(v_createDirectory(URL::fileURL(folder.path() / "a/b c/d"))));
    EXPECT_TRUE(is_directory(folder.path() / "a/b c/d"));
    v_createDirectory(file);
    EXPECT_TRUE(log.messages().empty());

    EXPECT_FALSE(v_fileExists(v_createDirectory(file.appendingPathComponent("below"))));
    EXPECT_THAT(log.messages(VLogger::Level::info, Tag::general()),
                ElementsAre(testing::StartsWith("Unable to create directory ")));
}

TEST(BundleExtensions, AnInfoDictionaryNeedsADictionaryAtTheTop) {
    EXPECT_TRUE(v_infoDictionary(frameworkBundle(), "Info", "plist").value().contains("CFBundleIdentifier"));

    const support::TemporaryFolder folder;
    folder.write("List.plist", "<plist><array/></plist>");
    EXPECT_FALSE(v_infoDictionary(NSBundle(folder.path()), "List", "plist"));
    EXPECT_FALSE(v_infoDictionary(NSBundle(folder.path()), "Missing", "plist"));
}

TEST(NotificationCenterExtensions, MembersObserveWhileTheirObjectLivesAndBlocksUntilRemoved) {
    struct Observer : NSObject {
        explicit Observer(std::vector<int>& received) : received(received) {}
        void handle(const Notification& notification) { received.push_back(std::any_cast<int>(notification.object)); }
        std::vector<int>& received;
    };
    const auto center = make<NSNotificationCenter>();
    std::vector<int> received;
    auto observer = make<Observer>(received);
    v_addObserver(*center, *observer, &Observer::handle, "name");
    const std::vector tokens{v_addObserver(*center, "name", nullptr, [&](const Notification& notification) {
        received.push_back(std::any_cast<int>(notification.userInfo.at("key")));
    })};

    v_post(*center, "name", 1, {{"key", 2}});
    observer.reset();
    v_post(*center, "name", 3, {{"key", 4}});
    v_removeObservers(*center, tokens);
    v_post(*center, "name", 5, {{"key", 6}});
    EXPECT_THAT(received, ElementsAre(1, 2, 4));
}

TEST(CoderExtensions, OnlyTheFourCornerBitsAreCoded) {
    using enum UIRectCorner;
    NSCoder coder({{"beyond", 16}, {"negative", -7}});
    v_encodeUIRectCorner(coder, topLeft | bottomRight, "two");
    v_encodeUIRectCorner(coder, allCorners, "all");

    EXPECT_EQ(coder.decodeInteger("two"), 9);
    EXPECT_EQ(coder.decodeInteger("all"), 15);
    EXPECT_EQ(v_decodeUIRectCorner(coder, "all"), topLeft | topRight | bottomLeft | bottomRight);
    EXPECT_EQ(v_decodeUIRectCorner(coder, "negative"), topLeft | bottomRight);
    EXPECT_EQ(v_decodeUIRectCorner(coder, "beyond"), UIRectCorner{});
    EXPECT_EQ(v_decodeUIRectCorner(coder, "missing"), UIRectCorner{});
}

} // namespace
} // namespace vosket
