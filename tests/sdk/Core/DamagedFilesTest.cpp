#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSBundle.hpp"
#include "tests/sdk/Core/Doubles.hpp"
#include "tests/support/HostBundle.hpp"
#include "tests/support/LogCapture.hpp"

#include <fstream>

namespace vosket {
namespace {

namespace fs = std::filesystem;
using support::HostBundle;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Matcher;
using testing::StartsWith;

enum class Kind { configuration, information, hostTheme, frameworkTheme, defaults };

struct FileKind {
    Kind kind;
    /// Within the host's folder, or where the process keeps it.
    const char* name;
    const char* truncated;
    const char* notUTF8;
};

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

/// A folder in the file's place cannot be read at all.
enum class Damage { empty, garbage, truncated, notUTF8, unreadable };

std::string damaged(const FileKind& file, Damage damage) {
    switch (damage) {
    case Damage::garbage:
        return "\x01\x02 this is no file of ours \x7f";
    case Damage::truncated:
        return file.truncated;
    case Damage::notUTF8:
        return file.notUTF8;
    default:
        return "";
    }
}

fs::path placeOf(const FileKind& file) {
    return file.kind == Kind::defaults ? FileManager::preferencesDirectory() / file.name
                                       : NSBundle::main().bundlePath() / file.name;
}

void writeFile(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

/// A line of a Part where it prescribes one for the failure, and the damaged-file line where it does not.
Matcher<const std::string&> lineFor(const FileKind& file, Damage damage, const fs::path& place) {
    const bool isTheme = file.kind == Kind::hostTheme || file.kind == Kind::frameworkTheme;
    if (isTheme && damage != Damage::unreadable) {
        return AllOf(StartsWith("Error decoding JSON: "), EndsWith(" (" + place.string() + ')'));
    }
    if (file.kind == Kind::hostTheme) {
        return "Failed to load UserTheme - file malformed";
    }
    return AllOf(StartsWith("Unable to read " + place.string() + ": "),
                 testing::SizeIs(testing::Gt(place.string().size() + 20)));
}

/// What the set-up says beyond its errors: the failures that the Parts give at info level.
std::vector<std::string> failuresIn(const support::LogCapture& log) {
    std::vector<std::string> lines;
    for (const support::LogRecord& record : log.records()) {
        const bool isNormal = record.message == "VosketMobileSDK was initialized successfully" ||
                              record.message == "Failed to load UserTheme - file not found";
        const bool isFailure = record.level >= VLogger::Level::error || record.tag == Tag::global().name();
        if (!record.message.empty() && isFailure && !isNormal) {
            lines.push_back(record.message);
        }
    }
    return lines;
}

TEST(DamagedFiles, EachFailureGivesOneLine) {
    for (const FileKind& file : fileKinds) {
        for (const Damage damage :
             {Damage::empty, Damage::garbage, Damage::truncated, Damage::notUTF8, Damage::unreadable}) {
            const std::string contents = damaged(file, damage);
            const std::string written = damage == Damage::unreadable ? std::string(file.name) + "/a file" : file.name;
            HostBundle host;
            if (file.kind != Kind::defaults) {
                host.remove(file.name).write(written, contents);
            }
            host.runInside([&] {
                const fs::path place = placeOf(file);
                if (file.kind == Kind::defaults) {
                    writeFile(FileManager::preferencesDirectory() / written, contents);
                }
                const support::LogCapture log;
                // The set-up reads the configuration once for each of its loaders.
                make<MobileSDKManager>(std::make_shared<RecordingPresentation>());
                EXPECT_THAT(failuresIn(log), ElementsAre(lineFor(file, damage, place)))
                    << file.name << ", damage " << static_cast<int>(damage);
            });
        }
    }
}

} // namespace
} // namespace vosket
