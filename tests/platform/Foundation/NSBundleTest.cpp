/*
 * Checks how bundles are located, how resources are looked up inside them and how texts are
 * localized. Resource and language tests build their bundle in a temporary folder, while the first
 * test uses the bundles that lie beside the running program. The user's language is read from the
 * environment, so the localization test switches it between lookups on the same bundle.
 */
#include "platform/Foundation/NSBundle.hpp"

#include "platform/Foundation/Locale.hpp"
#include "platform/Foundation/PropertyList.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <glib.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NSBundle, IsFoundFromTheImageWhateverTheWorkingFolder) {
    // Leaves the starting folder, so a search relative to the working folder would no longer find
    // the bundles.
    std::filesystem::current_path("/");
    const auto& bundles = NSBundle::allBundles();
    ASSERT_EQ(bundles.size(), 2U);
    EXPECT_EQ(bundles[0].bundleIdentifier(), "../escape");
    EXPECT_EQ(bundles[1].bundleIdentifier(), "com.example.extra");

    EXPECT_TRUE(NSBundle::framework("VosketMobileSDK", "a text in this program").infoDictionary());
    // No GLib has major version 99, so this returns a message stored in the GLib library itself.
    // The address of that text leads to the library's folder, as the literal above leads to this
    // program's.
    const char* textInLibrary = glib_check_version(99, 0, 0);
    const auto besideLibrary = NSBundle::framework("Other", textInLibrary).bundlePath();
    EXPECT_EQ(besideLibrary.filename(), "Other.framework");
    EXPECT_TRUE(exists(besideLibrary.parent_path() / "libglib-2.0.so.0"));
}

TEST(NSBundle, FindsOnlyItsOwnResources) {
    const support::TemporaryFolder folder;
    folder.write("outside.json", "");
    folder.write("bundle/Info.plist", "damaged");
    // Written before `a.json`, so that a search without a name must go by the names and not by the
    // order of creation.
    const auto second = folder.write("bundle/b.json", "");
    const auto first = folder.write("bundle/a.json", "");
    const NSBundle bundle(folder.path() / "bundle");

    EXPECT_FALSE(bundle.infoDictionary());
    EXPECT_TRUE(bundle.objectForInfoDictionaryKey(kCFBundleVersionKey).isNull());
    EXPECT_EQ(bundle.pathForResource("b", "json"), second);
    EXPECT_EQ(bundle.pathForResource("b.json", std::nullopt), second);
    EXPECT_EQ(bundle.pathForResource(std::nullopt, "json"), first);
    EXPECT_FALSE(bundle.pathForResource(std::nullopt, std::nullopt));
    EXPECT_FALSE(bundle.pathForResource("missing", "json"));
    // The file `outside.json` exists, so this lookup and the next fail because the path leaves the
    // bundle, not because nothing is there.
    EXPECT_FALSE(bundle.pathForResource("../outside", "json"));
    EXPECT_FALSE(bundle.pathForResource((folder.path() / "outside").string(), "json"));
    EXPECT_FALSE(bundle.pathForResource("..", std::nullopt));
}

TEST(NSBundle, LocalizesInTheUsersLanguageAndThenInEnglish) {
    const support::TemporaryFolder folder;
    folder.write("de.lproj/Localizable.strings", asText(*writePropertyList(Dictionary{{"yes", "Ja"}})));
    // "no" is missing from the German table, which makes its lookup fall back to English.
    folder.write("en.lproj/Localizable.strings", asText(*writePropertyList(Dictionary{{"yes", "Yes"}, {"no", "No"}})));
    const NSBundle bundle(folder.path());

    // The encoding and the modifier are dropped from the identifier. There is no folder for
    // `de_AT`, so the one for `de` serves.
    setenv("LC_ALL", "de_AT.UTF-8@euro", 1);
    EXPECT_EQ(Locale::current().identifier, "de_AT");
    EXPECT_EQ(bundle.localizedString("yes"), "Ja");
    EXPECT_EQ(bundle.localizedString("no"), "No");
    EXPECT_EQ(bundle.localizedString("maybe"), "maybe");
    // A text that no table holds comes back as the given fallback, or as the key itself if there
    // is none.
    EXPECT_EQ(bundle.localizedString("yes", "fallback", "OtherTable"), "fallback");

    // The C locale names no language and is treated as US English.
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Locale::current().identifier, "en_US");
    EXPECT_EQ(bundle.localizedString("yes"), "Yes");
}

} // namespace
} // namespace platform
