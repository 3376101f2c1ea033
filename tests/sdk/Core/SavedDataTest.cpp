#include "platform/Foundation/FileManager.hpp"
#include "platform/Runtime/ScopeExit.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebController.hpp"
#include "tests/sdk/Core/SlowDisk.hpp"
#include "tests/support/HostBundle.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace vosket {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SavedData : public testing::Test {
protected:
    static void save(std::string_view text) { VPersistenceController::writeLocalStorage(dataFromText(text)); }
    static std::optional<std::string> read() { return VPersistenceController::readLocalStorage(); }

    static void saveToAFullDisk(std::string_view text) {
        waitForTheDisk();
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const ScopeExit restore([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        const rlimit tiny{.rlim_cur = 4, .rlim_max = usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        save(text);
        waitForTheDisk();
    }

    /// A read waits for the saves that are under way.
    static void waitForTheDisk() { read(); }

    std::vector<std::string> errors() const { return log.messages(VLogger::Level::error, Tag::persistence()); }

    const support::LogCapture log;
    const fs::path folder = FileManager::documentsDirectory() / "VosketMobileSDK";
    const fs::path file = folder / "VosketUserData.json";
};

TEST_F(SavedData, IsTheLastSnapshotByteForByteInAPrivateFile) {
    EXPECT_EQ(read(), std::nullopt);
    for (const char* snapshot : {R"({"list": "Äpfel 🍏"})", "{}", ""}) {
        save(snapshot);
        EXPECT_EQ(read(), snapshot);
        EXPECT_EQ(support::contentsOf(file), snapshot);
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::remove_all(folder);
    save("again");
    EXPECT_EQ(read(), "again");
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SavedData, SurvivesASaveThatFails) {
    save("previous");
    saveToAFullDisk("more than there is room for");
    EXPECT_THAT(errors(), ElementsAre(StartsWith("Unable to save user data, error: ")));
    EXPECT_EQ(read(), "previous");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(SavedData, ThatIsNotUTF8ReadsAsNothing) {
    save("\xFF\xFE");
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SavedData, SavesThatComeFasterThanTheDiskTakesThemLeaveOnlyTheNewestWaiting) {
    SlowDisk::watch("/VosketUserData.json.partial");
    SlowDisk::hold();
    save("first");
    ASSERT_TRUE(SlowDisk::waitUntilASyncWaits());
    // Each returns while the disk still holds the first.
    for (const char* snapshot : {"second", "third", "fourth"}) {
        save(snapshot);
    }
    SlowDisk::release();
    EXPECT_EQ(read(), "fourth");
    EXPECT_THAT(SlowDisk::synced(), ElementsAre("first", "fourth"));

    save("fifth");
    EXPECT_EQ(read(), "fifth");
    EXPECT_THAT(SlowDisk::synced(), ElementsAre("first", "fourth", "fifth"));
}

TEST_F(SavedData, ThatWaitsWhenTheProcessExitsIsWrittenBeforeItEnds) {
    const auto saveAndExit = [] {
        SlowDisk::watch("/VosketUserData.json.partial");
        SlowDisk::hold();
        save("first");
        if (!SlowDisk::waitUntilASyncWaits()) {
            std::_Exit(1);
        }
        save("last");
        // The exit handlers run in reverse order, so this one runs before the exit waits for the queues.
        std::atexit(SlowDisk::release);
        std::exit(0);
    };
    EXPECT_EXIT(saveAndExit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(), "last");
}

TEST_F(SavedData, ALastingFailureIsSaidOnceAndSavingGoesOnWhenItEnds) {
    const fs::path blocking = fs::path(file) += ".partial";
    fs::create_directories(blocking / "the host's");
    for (const char* snapshot : {"first", "second", "third"}) {
        save(snapshot);
        waitForTheDisk();
    }
    EXPECT_THAT(errors(), ElementsAre(StartsWith("Unable to save user data, error: ")));

    fs::remove_all(blocking);
    save("fourth");
    EXPECT_EQ(read(), "fourth");
    saveToAFullDisk("more than there is room for");
    saveToAFullDisk("more than there is room for");
    EXPECT_THAT(errors(), testing::SizeIs(2));
}

TEST_F(SavedData, AFolderThatCannotBeMadeIsSaidOnceUntilItCanBe) {
    const fs::path documents = folder.parent_path();
    fs::create_directories(documents.parent_path());
    std::ofstream(documents) << "the host's";
    for (const char* snapshot : {"first", "second", "third"}) {
        save(snapshot);
        waitForTheDisk();
    }
    EXPECT_THAT(log.messages(VLogger::Level::info, Tag::general()),
                ElementsAre(StartsWith("Unable to create directory")));
    EXPECT_THAT(errors(), ElementsAre(StartsWith("Unable to save user data, error: ")));

    fs::remove(documents);
    save("fourth");
    EXPECT_EQ(read(), "fourth");
}

TEST_F(SavedData, CanNeitherBeSavedNorReadWhenAFolderIsInItsPlace) {
    fs::create_directories(file);
    save("{}");
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_THAT(errors(), ElementsAre(StartsWith("Unable to save user data, error: "),
                                      StartsWith("Unable to read user data, error: ")));
}

/// As the page's set-up reads it, each in a process of its own, where a damaged file is named only once.
TEST(SavedDataAtTheSetUp, GivesOneLineForEachFaultAndNoneForWhatTheSDKWroteItself) {
    enum class Place { nothing, folder, file };
    struct Case {
        const char* what;
        Place place;
        std::string contents;
        /// What the one error line starts with, the file's path for "PATH"; none when empty.
        std::string line;
        bool restores = false;
    };
    const std::string notAnObject = "Unable to read PATH: it is not a JSON object";
    const Case cases[] = {
        {"no file", Place::nothing, "", ""},
        {"a folder", Place::folder, "", "Unable to read user data, error: "},
        {"not UTF-8", Place::file, "{\"caf\xE9\": true}", "Unable to read PATH: it is not UTF-8"},
        {"the empty text, which a page saves", Place::file, "", ""},
        {"garbage", Place::file, "\x01\x02 this is no file of ours \x7f", notAnObject},
        {"truncated", Place::file, R"({"basket": "lamp", "cou)", notAnObject},
        {"an array", Place::file, "[1, 2]", notAnObject},
        {"code", Place::file, "{}); attack(); ({}", notAnObject},
        {"an object cut short by a NUL", Place::file, std::string("{}\0); attack(", 13), notAnObject},
        {"a script's object", Place::file, "{a: attack()}", notAnObject},
        {"an object", Place::file, R"({"basket": "lamp"})", "", true},
    };
    for (const Case& test : cases) {
        support::HostBundle().runInside([&] {
            auto& engine = support::ScriptedWebEngine::install();
            const fs::path file = FileManager::documentsDirectory() / "VosketMobileSDK" / "VosketUserData.json";
            if (test.place == Place::folder) {
                fs::create_directories(file);
            } else if (test.place == Place::file) {
                VPersistenceController::writeLocalStorage(dataFromText(test.contents));
            }
            const support::LogCapture log;
            const auto webView = make<VWebView>();
            make<VWebController>(std::weak_ptr<VWebControllerDelegate>())
                ->triggerLoadUserData(*webView, "https://shop.test");

            std::vector<std::string> errors;
            for (const support::LogRecord& record : log.records()) {
                if (record.level >= VLogger::Level::warning) {
                    errors.push_back(record.message);
                }
            }
            if (test.line.empty()) {
                EXPECT_THAT(errors, IsEmpty()) << test.what;
            } else {
                std::string line = test.line;
                if (const auto path = line.find("PATH"); path != std::string::npos) {
                    line.replace(path, 4, file.string());
                }
                EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith(line), HasSubstr(file.string())))) << test.what;
            }
            const auto& scripts = engine.page().userScripts;
            EXPECT_EQ(std::ranges::count_if(scripts, &WKUserScript::isForFirstDocumentOnly), test.restores ? 1 : 0)
                << test.what;
        });
    }
}

} // namespace
} // namespace vosket
