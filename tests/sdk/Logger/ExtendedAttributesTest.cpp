#include "platform/Foundation/NSError.hpp"
#include "sdk/internal/Utilities/Logger/Extensions/URLExtendedAttributes.hpp"
#include "tests/sdk/Logger/AttributeFaults.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <sys/xattr.h>

#include <cstring>

namespace vosket {
namespace {

using namespace testing;

auto throwsPOSIXError(int number) {
    return Throws<NSError>(AllOf(Property(&NSError::domain, "NSPOSIXErrorDomain"), Property(&NSError::code, number),
                                 Property(&NSError::localizedDescription, std::strerror(number))));
}

class URLExtendedAttributes : public Test {
protected:
    void SetUp() override {
        if (removexattr(file.path().c_str(), "user.probe") != 0 && errno == ENOTSUP) {
            GTEST_SKIP() << "The temporary folder's file system has no extended attributes";
        }
    }
    void TearDown() override { AttributeFaults::afterSizeQuery = nullptr; }

    void set(std::string_view name, std::string_view value) { V_setExtendedAttribute(file, dataFromText(value), name); }

    support::TemporaryFolder folder;
    URL file = URL::fileURL(folder.write("a file", ""));
};

TEST_F(URLExtendedAttributes, AreSetReplacedListedAndRemoved) {
    EXPECT_THAT(V_listExtendedAttributes(file), IsEmpty());
    EXPECT_EQ(V_extendedAttribute(file, "name"), std::nullopt);

    set("name", "first");
    set("name", "second");
    set("empty", "");
    set("\xff", "not UTF-8");
    EXPECT_EQ(V_extendedAttribute(file, "name"), dataFromText("second"));
    EXPECT_EQ(V_extendedAttribute(file, "empty"), Data());
    EXPECT_EQ(getxattr(file.path().c_str(), "user.name", nullptr, 0), 6);
    EXPECT_THAT(V_listExtendedAttributes(file), UnorderedElementsAre("name", "empty"));

    V_removeExtendedAttribute(file, "name");
    EXPECT_THAT([&] { V_removeExtendedAttribute(file, "name"); }, throwsPOSIXError(ENODATA));
}

TEST_F(URLExtendedAttributes, WithoutAFileOnlyReadingDoesNotThrow) {
    set("name", "value");
    const std::string webLink = "https://example.com" + file.absoluteString().substr(std::strlen("file://"));
    for (const URL& url : {URL::fileURL(folder.path() / "missing"), URL::fromString(webLink).value()}) {
        EXPECT_EQ(V_extendedAttribute(url, "name"), std::nullopt);
        EXPECT_THAT([&] { V_setExtendedAttribute(url, {}, "name"); }, throwsPOSIXError(ENOENT));
        EXPECT_THAT([&] { V_listExtendedAttributes(url); }, throwsPOSIXError(ENOENT));
    }
}

TEST_F(URLExtendedAttributes, AValueThatChangesBetweenTheTwoReadsIsNeverPadded) {
    const auto readWhileChanging = [&](const char* before, const char* after) {
        set("name", before);
        AttributeFaults::afterSizeQuery = [=, this] { set("name", after); };
        return V_extendedAttribute(file, "name");
    };
    EXPECT_EQ(readWhileChanging("a long value", "short"), dataFromText("short"));
    EXPECT_EQ(readWhileChanging("", "grown"), Data());
    EXPECT_THAT([&] { readWhileChanging("short", "a long value"); }, throwsPOSIXError(ERANGE));
}

} // namespace
} // namespace vosket
