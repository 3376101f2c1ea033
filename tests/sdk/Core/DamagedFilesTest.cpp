/*
 * Puts each of five files into a host in four damaged forms, twenty cases in all, and sets up a
 * manager twice in each. Together the two set-ups must log exactly one error line that gives the
 * file's full path and a reason. Files of the bundle are written before the host runs, the saved
 * defaults only inside it, where their folder is looked up.
 */
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSBundle.hpp"
#include "tests/sdk/Core/Doubles.hpp"
#include "tests/support/HostBundle.hpp"
#include "tests/support/LogCapture.hpp"

namespace vosket {
namespace {

namespace fs = std::filesystem;
using support::HostBundle;
using testing::AllOf;
using testing::ElementsAre;
using testing::StartsWith;

enum class Kind { configuration, information, hostTheme, frameworkTheme, defaults };

struct FileKind {
    Kind kind;
    /// Within the host's folder, or where the process keeps it.
    const char* name;
    // Each text breaks off in the middle of its own format, so the parser meets the end of the
    // file too early.
    const char* truncated;
    const char* notUTF8;
};

// In UTF-8 the byte E9 opens a sequence of three bytes, so the "<" after it is invalid. The rest
// is well formed, which leaves the encoding as the only damage.
constexpr const char* plistNotUTF8 = "<?xml version=\"1.0\"?><plist><dict><key>caf\xE9</key><true/></dict></plist>";
constexpr const char* jsonNotUTF8 = "{\"caf\xE9\": true}";

constexpr FileKind fileKinds[] = {
    {Kind::configuration, "Vosket-Info.plist", "<?xml version=\"1.0\"?><plist><dict><key>VosketMobileSDKCredentials",
     plistNotUTF8},
    {Kind::information, "Info.plist", "<?xml version=\"1.0\"?><plist><dict><key>CFBundleIdentifier</key><str",
     plistNotUTF8},
    {Kind::hostTheme, "Vosket-Theme.json", R"({"buttonTemplate": {"titleColor": "#FF)", jsonNotUTF8},
    {Kind::frameworkTheme, "VosketMobileSDK.framework/SDKSeed.json", R"({"buttonTemplate": )", jsonNotUTF8},
    {Kind::defaults, "VosketMobileSDK.plist", "<?xml version=\"1.0\"?><plist><dict><key>_VConnectedUserKey</key>",
     plistNotUTF8},
};

enum class Damage { empty, garbage, truncated, notUTF8 };

// Empty and garbage contents are the same for each kind of file; the other two come from the
// kind's own texts, since property lists and JSON break in different places.
std::string damaged(const FileKind& file, Damage damage) {
    switch (damage) {
    case Damage::empty:
        return "";
    case Damage::garbage:
        return "\x01\x02 this is no file of ours \x7f";
    case Damage::truncated:
        return file.truncated;
    case Damage::notUTF8:
        return file.notUTF8;
    }
    // Each Damage has returned above, so this is reached only by a value outside the enum.
    return {};
}

// Call this inside runInside, because both folders are looked up at the time of the call.
fs::path placeOf(const FileKind& file) {
    return file.kind == Kind::defaults ? FileManager::preferencesDirectory() / file.name
                                       : NSBundle::main().bundlePath() / file.name;
}

/// What reads the file in a host: the manager's set-up reads them all. The saved data's lines are the page's set-up's.
void readAsAHostWould() {
    make<MobileSDKManager>(std::make_shared<RecordingPresentation>());
}

TEST(DamagedFiles, EachGivesOneErrorLineThatNamesItAndTheReason) {
    for (const FileKind& file : fileKinds) {
        for (const Damage damage : {Damage::empty, Damage::garbage, Damage::truncated, Damage::notUTF8}) {
            const std::string contents = damaged(file, damage);
            HostBundle host;
            const bool isInBundle = file.kind != Kind::defaults;
            if (isInBundle) {
                host.write(file.name, contents);
            }
            host.runInside([&] {
                const fs::path place = placeOf(file);
                if (!isInBundle) {
                    // The preferences folder may not exist yet in a fresh host, and the file needs
                    // its parent.
                    FileManager::createDirectory(place.parent_path());
                    FileManager::writeAtomically(place, dataFromText(contents));
                }
                const support::LogCapture log;
                readAsAHostWould();
                // The second set-up meets the same damaged file and must not add a second line.
                readAsAHostWould();
                std::vector<std::string> lines;
                for (const std::string& line : log.messages(VLogger::Level::error, Tag::global())) {
                    // Other files may log errors of their own; only lines that contain this file's
                    // name are counted. For the framework's theme that name is SDKSeed.json
                    // without its folder.
                    if (line.find(fs::path(file.name).filename().string()) != std::string::npos) {
                        lines.push_back(line);
                    }
                }
                // The fixed words around the path take 17 characters: 15 for "Unable to read " and
                // 2 for ": ". A line longer than the path by more than 20 therefore has a reason
                // of at least 4 characters.
                EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("Unable to read " + place.string() + ": "),
                                                     testing::SizeIs(testing::Gt(place.string().size() + 20)))))
                    << file.name << ", damage " << static_cast<int>(damage);
            });
        }
    }
}

} // namespace
} // namespace vosket
