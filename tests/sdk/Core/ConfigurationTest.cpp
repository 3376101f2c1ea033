/*
 * Checks what the SDK reads from a host's property lists and theme files: credentials, screen
 * lists, start and log switches, the theme, the version and the session address. Each test that
 * needs certain files writes them into a HostBundle first and does its reading inside runInside.
 * Managers are made afresh by makeManager or make instead of being taken from shared(), so each
 * set-up reads the files at hand. Mistyped values are a recurring case, and how much they spoil
 * differs: a whole dictionary for credentials and screen lists, a single entry for log switches.
 */
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/Utilities/Configuration/VConfigurationAccess.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/ConsoleDestination.hpp"
#include "tests/sdk/Core/Doubles.hpp"
#include "tests/support/HostBundle.hpp"
#include "tests/support/LogCapture.hpp"

namespace vosket {
namespace {

using support::HostBundle;
using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* frameworkInfo = "VosketMobileSDK.framework/Info.plist";
constexpr const char* frameworkTheme = "VosketMobileSDK.framework/SDKSeed.json";

/// Gives each value, under the key, to the configuration of a bundle of its own, the main bundle first.
HostBundle& configure(HostBundle&& host, const char* key, const Array& values) {
    // The index decides the place: three values go to Vosket-Info.plist,
    // 1.bundle/Vosket-Info.plist and 2.bundle/Vosket-Info.plist.
    for (std::size_t index = 0; index < values.size(); ++index) {
        const std::string folder = index == 0 ? "" : std::to_string(index) + ".bundle/";
        host.writePropertyList(folder + "Vosket-Info.plist", {{key, values[index]}});
    }
    // The reference is to the caller's temporary, which lives until the end of the full
    // expression, so runInside has to be chained in the same statement.
    return host;
}

std::shared_ptr<MobileSDKManager> makeManager() {
    return make<MobileSDKManager>(std::make_shared<RecordingPresentation>());
}

TEST(Configuration, TheLastWellTypedCredentialsGiveTheKey) {
    const char* key = "VosketMobileSDKActivationKey";
    // The second entry wins, spaces included. The third would come later but has a value that is
    // no text, which spoils it as a whole; the fourth lacks the key and the fifth is no
    // dictionary.
    const Array credentials{Dictionary{{key, "first"}}, Dictionary{{key, " second "}},
                            Dictionary{{key, "mistyped"}, {"other", true}}, Dictionary{{"other", "text"}}, "text"};
    // The values take the main bundle and bundles 1 to 4. A ninth with a broken property list must
    // not disturb what the others gave.
    configure(HostBundle(), "VosketMobileSDKCredentials", credentials)
        .write("9.bundle/Vosket-Info.plist", "<plist><dict><key>")
        .runInside([] {
            const auto manager = makeManager();
            // Making the manager does not set the key yet; autoActivate does.
            EXPECT_EQ(manager->activationKey(), "");
            manager->autoActivate();
            EXPECT_EQ(manager->activationKey(), " second ");
        });
}

TEST(Configuration, WellTypedScreenListsAreAppliedInOrderBeforeScreensAreWatched) {
    const char* white = "VosketMobileSDKScreenWhitelist";
    const char* black = "VosketMobileSDKScreenBlacklist";
    // One wrong value drops the whole dictionary, so the second and third add nothing, not even
    // their well-typed white lists. The first, the fourth and the empty fifth are accepted, and
    // each clears the black list before its own names are added, which gives three "clear black"
    // calls.
    const Array lists{
        Dictionary{{white, Array{"A1", "A2"}}, {black, Array{"X1"}}},
        Dictionary{{white, Array{"ignored"}}, {"other", true}},
        Dictionary{{white, Array{"ignored"}}, {black, Array{"ignored", 1}}},
        Dictionary{{white, Array{"B1"}}},
        Dictionary{},
    };
    configure(HostBundle(), "VosketMobileSDKScreenlists", lists).runInside([] {
        const auto presentation = std::make_shared<RecordingPresentation>();
        // The constructor alone applies the lists. "activate" has to be the last call, so that no
        // screen is judged by half-read lists.
        make<MobileSDKManager>(presentation);
        EXPECT_THAT(presentation->takeCalls(), ElementsAre("clear black", "+white A1", "+white A2", "+black X1",
                                                           "clear black", "+white B1", "clear black", "activate"));
    });
}

TEST(Configuration, TheBooleanTrueInAnyBundleAsksForAManualStart) {
    const char* manual = "VosketMobileSDKManualActivation";
    // One true is enough, and the false in a later bundle does not take it back.
    configure(HostBundle(), manual, {false, true, false}).runInside([] {
        EXPECT_FALSE(makeManager()->shouldAutoActivate());
    });
    // Neither the text "YES" nor the number 1 counts as the boolean true, so the automatic start
    // stays on.
    configure(HostBundle(), manual, {false, "YES", 1}).runInside([] {
        EXPECT_TRUE(makeManager()->shouldAutoActivate());
    });
}

TEST(Configuration, EachLogSwitchMovesItsDestinationToTheEndOfTheList) {
    // The network switch is text and is skipped alone, while its neighbours in the same dictionary
    // still count; the bare true is skipped too. The third dictionary moves .general behind
    // .events, which the first one placed, and puts .web_content last although its switch is
    // false.
    const Array switches{
        Dictionary{{"VosketMobileSDKAutoLogsGeneral", false},
                   {"VosketMobileSDKAutoLogsInternalEvents", true},
                   {"VosketMobileSDKAutoLogsInternalNetwork", "YES"}},
        true,
        Dictionary{{"VosketMobileSDKAutoLogsGeneral", true}, {"VosketMobileSDKAutoLogsWebConsole", false}},
    };
    configure(HostBundle(), "VosketMobileSDKAutoLogs", switches).runInside([] {
        const auto manager = makeManager();
        EXPECT_EQ(manager->autoActivateSDKLogger(), manager);
        Calls suffixes;
        for (const auto& destination : v_logger().destinations()) {
            // An identifier begins with the logger's own, so cutting off that length leaves the
            // suffix.
            suffixes.push_back(destination->identifier().substr(v_logger().identifier().size()));
        }
        EXPECT_THAT(suffixes, ElementsAre(".global", ".events", ".general", ".web_content"));
    });
}

TEST(Configuration, EachLogSwitchPrintsItsOwnTag) {
    const std::pair<std::string, Tag> rows[] = {
        {"General", Tag::general()},
        {"InternalDealloc", Tag::dealloc()},
        {"InternalPersistence", Tag::persistence()},
        {"InternalPresentationLogic", Tag::ui_presentationlogic()},
        {"InternalUIPresentation", Tag::ui_presentation()},
        {"InternalUIFloating", Tag::ui_floating_general()},
        {"InternalUIVosket", Tag::ui_floating_vosket()},
        {"InternalNetwork", Tag::network()},
        {"WebConsole", Tag::webconsole()},
        {"InternalEvents", Tag::events()},
        {"InternalScreenChange", Tag::screen_change()},
    };
    for (const auto& row : rows) {
        // The general switch is turned off so that only the row's tag should print. In the row
        // "General" the next line overwrites this false with true.
        Dictionary switches{{"VosketMobileSDKAutoLogsGeneral", false}};
        switches["VosketMobileSDKAutoLogs" + row.first] = true;
        configure(HostBundle(), "VosketMobileSDKAutoLogs", {switches}).runInside([&row] {
            makeManager()->autoActivateSDKLogger();
            // The capture starts after the switches are applied and before the first message, so
            // it holds just what the destinations print for the loop below.
            testing::internal::CaptureStdout();
            // The angle brackets keep a tag name from being found inside a longer one.
            for (const Tag& tag : Tag::all()) {
                v_logger().debug('<' + tag.name() + '>', tag);
            }
            for (const auto& destination : v_logger().destinations()) {
                // Destinations print on queues of their own. An empty block run with sync returns
                // after the lines queued before it, so nothing is missing when the capture ends.
                dynamic_cast<VLogger::ConsoleDestination&>(*destination).logQueue()->sync([] {});
            }
            const std::string printed = testing::internal::GetCapturedStdout();
            for (const Tag& tag : Tag::all()) {
                const bool isPrinted = printed.find('<' + tag.name() + '>') != std::string::npos;
                // Global messages print whichever switch is on, so each row expects its own tag
                // and the global one.
                EXPECT_EQ(isPrinted, tag == row.second || tag == Tag::global()) << row.first << ": " << tag.name();
            }
        });
    }
}

TEST(ThemeLoading, WithoutUsableFilesTheBuiltInThemeHolds) {
    const auto expectBuiltInTheme = [](const auto&... failures) {
        // The capture has to exist before the manager is made, because loading happens in its
        // constructor. The given failures and the success line must be all the global info
        // messages, in that order.
        const support::LogCapture log;
        EXPECT_EQ(makeManager()->themeSettings()->buttonTemplate()->titleColor(), "#704ADBFF");
        EXPECT_THAT(log.messages(VLogger::Level::info, Tag::global()),
                    ElementsAre(failures..., "VosketMobileSDK was initialized successfully"));
    };
    HostBundle().remove(frameworkTheme).runInside([&] {
        expectBuiltInTheme("Failed to load UserTheme - file not found");
    });
    // Writing a file beneath Vosket-Theme.json makes that name a folder, so the host has no theme
    // file to read there. The lone brace makes the framework's theme malformed.
    HostBundle().write(frameworkTheme, "{").write("Vosket-Theme.json/a folder", "").runInside([&] {
        expectBuiltInTheme(StartsWith("Error decoding JSON: "), "Failed to load UserTheme - file malformed");
    });
    // A hundred thousand open brackets must end as a decoding error and not exhaust the stack. The
    // framework's theme is missing as well, yet no "file not found" line follows.
    HostBundle().remove(frameworkTheme).write("Vosket-Theme.json", std::string(100'000, '[')).runInside([&] {
        expectBuiltInTheme(StartsWith("Error decoding JSON: "));
    });
}

TEST(LibraryVersion, JoinsTheReleaseAndTheBuildNumber) {
    // Only texts count: the build number 57 given as a number is left out, and the release stands
    // alone without parentheses. With neither value a fixed text is returned.
    const std::pair<Dictionary, const char*> cases[] = {
        {{{"CFBundleShortVersionString", "2.1.0"}, {"CFBundleVersion", "57"}}, "2.1.0(57)"},
        {{{"CFBundleVersion", "57"}}, "57"},
        {{{"CFBundleShortVersionString", "2.1.0"}, {"CFBundleVersion", 57}}, "2.1.0"},
        {{}, "SDK version unabaliable"},
    };
    for (const auto& version : cases) {
        HostBundle().writePropertyList(frameworkInfo, version.first).runInside([&] {
            EXPECT_EQ(VosketSDK::libraryVersion(), version.second);
        });
    }
}

TEST(SessionURL, IsMadeOfTheFrameworksHostAndPath) {
    const struct {
        Value host;
        Value path;
        std::optional<std::string> expected;
    } cases[] = {
        {"content.example", "/v1/page", "https://content.example/v1/page"},
        {"localhost:8443", 7, "https://localhost:8443"},
        {"[::1]:8443", "/", "https://[::1]:8443/"},
        {7, "/page", "https:///page"},
        {"content.example", "page", std::nullopt},
        {"content.example:port", "/", std::nullopt},
        {"http://content.example", "/", std::nullopt},
    };
    for (const auto& row : cases) {
        const Dictionary settings{{"VOSKET_CONTENT_URL_HOST", row.host}, {"VOSKET_CONTENT_URL_PATH", row.path}};
        HostBundle().writePropertyList(frameworkInfo, settings).runInside([&] {
            const auto url = make<VSessionConfiguration>("k3y", "en_US", VSDKSettings::fallback())->sessionURL();
            // The word "none" stands for a missing URL on both sides, so one comparison covers the
            // rows with and without a result.
            EXPECT_EQ(url ? url->absoluteString() : "none",
                      row.expected ? *row.expected + "?api_key=k3y&locale=en_US" : "none");
        });
    }
}

TEST(SessionURL, LetsNoValueAddAnItemAndTakesOnlyTheTextsOfTheExtras) {
    // The extra "locale" is appended as a second item and does not replace the first; the number
    // is dropped because it is no text.
    const Dictionary extras{{"locale", "again"}, {"number", 1}};
    // The reserved characters of the key and locale must arrive escaped, or "&admin=1" would
    // become an item and "#b" a fragment. The plus becomes %2B, since many servers read a bare
    // plus as a space.
    const auto session = make<VSessionConfiguration>("a&admin=1#b", "c+d e", VSDKSettings::fallback(), extras);
    EXPECT_THAT(session->sessionURL().value().absoluteString(),
                testing::EndsWith("?api_key=a%26admin%3D1%23b&locale=c%2Bd%20e&locale=again"));
}

TEST(ConfigurationAccess, BuildsOtherTypesFromTextAndTellsMissingFromInvalid) {
    HostBundle().writePropertyList(frameworkInfo, {{"number", 7}, {"digits", "42"}, {"flag", "true"}}).runInside([] {
        using Access = VConfigurationAccess;
        const auto throws = [](Access::Error::Kind kind) {
            // Comparing with a whole Error checks the kind as well as the type that was thrown.
            return testing::Throws<Access::Error>(testing::Eq(Access::Error(kind)));
        };
        EXPECT_EQ(Access::value<std::int64_t>("number"), 7);
        EXPECT_EQ(Access::value<std::int64_t>("digits"), 42);
        EXPECT_TRUE(Access::value<bool>("flag"));
        EXPECT_THAT([] { Access::value<std::string>("other"); }, throws(Access::Error::Kind::missingKey));
        // Conversion goes one way: the text "42" becomes an integer, but the number 7 does not
        // become a text. A key that exists with an unfit value is reported as invalid, not as
        // missing.
        EXPECT_THAT([] { Access::value<std::string>("number"); }, throws(Access::Error::Kind::invalidValue));
        EXPECT_THAT([] { Access::value<double>("flag"); }, throws(Access::Error::Kind::invalidValue));
    });
}

} // namespace
} // namespace vosket
