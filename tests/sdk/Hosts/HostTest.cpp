#include "platform/Foundation/NSBundle.hpp"
#include "tests/support/HostBundle.hpp"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using platform::Dictionary;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* manualActivation = "VosketMobileSDKManualActivation";
constexpr const char* startHint = "VosketMobileSDK: \nIf you wish to do a manual activation of the SDK.\t\nPlease add";
constexpr const char* refusal = "You cannot call `activateWithActivationKey:and:` method unless your applications "
                                "Vosket-Info.plist contains the VosketMobileSDKManualActivation key";

class Host : public testing::Test {
protected:
    /// Answers what the host itself printed.
    std::vector<std::string> run(const char* program, const std::vector<std::string>& arguments = {}) {
        outcome = bundle.run(platform::NSBundle::main().bundlePath() / program, arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;

        constexpr std::string_view prefix = "host: ";
        std::vector<std::string> lines;
        std::istringstream output(outcome.output);
        for (std::string line; std::getline(output, line);) {
            if (line.starts_with(prefix)) {
                lines.push_back(line.substr(prefix.size()));
            }
        }
        return lines;
    }

    /// The configuration has a key, besides these settings.
    void configure(Dictionary settings = {}) {
        settings["VosketMobileSDKCredentials"] = Dictionary{{"VosketMobileSDKActivationKey", "configured"}};
        bundle.writePropertyList("Vosket-Info.plist", settings);
    }

    support::HostBundle bundle;
    support::HostBundle::Outcome outcome;
};

TEST_F(Host, ThatNamesNoSymbolOfTheSDKIsStartedBeforeMain) {
    configure();
    EXPECT_THAT(run("NamelessHost"), ElementsAre("started with configured"));
    EXPECT_THAT(outcome.errors, HasSubstr(startHint));
    EXPECT_THAT(outcome.output, HasSubstr("> VosketMobileSDK was initialized successfully\n"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("the unused library")));
}

TEST_F(Host, WithoutAUsableConfigurationRunsWithTheSDKNotStarted) {
    EXPECT_THAT(run("NamelessHost"), ElementsAre("not started"));
    for (const char* file : {"Info.plist", "Vosket-Info.plist", "Vosket-Theme.json"}) {
        bundle.write(file, "bplist00\xFF<dict>");
    }
    EXPECT_THAT(run("NamelessHost"), ElementsAre("not started"));
    EXPECT_THAT(outcome.errors, HasSubstr(startHint));
}

TEST_F(Host, ThatAsksForAManualStartStartsTheSDKItself) {
    configure({{manualActivation, true}});
    EXPECT_THAT(run("NamelessHost"), ElementsAre("not started"));
    EXPECT_THAT(run("FacadeHost", {"", "first", "second"}), ElementsAre("failed", "started"));
    EXPECT_THAT(outcome.errors, Not(HasSubstr(startHint)));
}

TEST_F(Host, MayStartManuallyOnlyIfTheMainBundlesConfigurationSaysSo) {
    configure();
    for (const char* file : {"Info.plist", "Extra.bundle/Vosket-Info.plist"}) {
        SCOPED_TRACE(file);
        bundle.writePropertyList(file, {{manualActivation, true}});
        EXPECT_THAT(run("NamelessHost"), ElementsAre("not started"));
        EXPECT_THAT(run("FacadeHost", {"key"}), IsEmpty());
        EXPECT_THAT(outcome.output, HasSubstr(refusal));
        bundle.remove(file);
    }
}

TEST_F(Host, SwitchesLogsByTag) {
    const auto general = HasSubstr("Deeplink Open at SceneDelegate");
    const auto dealloc = HasSubstr("📢 VosketOfferingRequest was deallocated");
    const auto global = HasSubstr("was initialized successfully");
    run("FacadeHost");
    EXPECT_THAT(outcome.output, AllOf(global, general, Not(dealloc)));

    configure({{"VosketMobileSDKAutoLogs", Dictionary{{"VosketMobileSDKAutoLogsGeneral", false},
                                                      {"VosketMobileSDKAutoLogsInternalDealloc", true}}}});
    run("FacadeHost");
    EXPECT_THAT(outcome.output, AllOf(global, Not(general), dealloc));

    bundle.writePropertyList(
        "Later.bundle/Vosket-Info.plist",
        {{"VosketMobileSDKAutoLogs", Dictionary{{"VosketMobileSDKAutoLogsInternalDealloc", false}}}});
    run("FacadeHost");
    EXPECT_THAT(outcome.output, AllOf(global, Not(general), Not(dealloc)));
}

TEST_F(Host, ThemeReplacesTheFrameworksWholeUnlessItIsFaulty) {
    const auto frameworksTheme = ElementsAre("border 1");
    const auto builtInTheme = ElementsAre("border 0");
    const std::string button = R"("button_template": {
        "title_color": "", "icon_image": "", "icon_color": "", "content_shadow": null, "content_corners": null,
        "content_border": {"width": 5, "color": "#000000"}})";

    EXPECT_THAT(run("ButtonHost"), frameworksTheme);
    EXPECT_THAT(outcome.output, HasSubstr("Failed to load UserTheme - file not found"));

    bundle.write("Vosket-Theme.json", '{' + button + '}');
    EXPECT_THAT(run("ButtonHost"), ElementsAre("border 5"));

    bundle.write("Vosket-Theme.json", R"({"snackbarView": {}})");
    EXPECT_THAT(run("ButtonHost"), builtInTheme);

    bundle.write("Vosket-Theme.json", '{' + button + R"(, "addItemAnimation": {"iconImage": 1}})");
    EXPECT_THAT(run("ButtonHost"), frameworksTheme);
    EXPECT_THAT(outcome.output, testing::ContainsRegex("Error decoding JSON: .*addItemAnimation.iconImage"));
}

} // namespace
