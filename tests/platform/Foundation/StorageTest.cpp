#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/NSUserDefaults.hpp"
#include "platform/Foundation/PropertyList.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path fileOfSuite(const std::string& name) {
    return FileManager::preferencesDirectory() / (name + ".plist");
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

fs::path emptyFolder() {
    const fs::path folder = FileManager::documentsDirectory();
    FileManager::createDirectory(folder);
    return folder;
}

TEST(FileManager, TheHostsFoldersStayInsideTheCurrentBaseFolders) {
    setenv("XDG_CACHE_HOME", "/base", 1);
    EXPECT_EQ(FileManager::cachesDirectory().lexically_normal().parent_path(), "/base");
    setenv("XDG_CACHE_HOME", "relative", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(FileManager::cachesDirectory().lexically_normal().parent_path(), "/home/someone/.cache");
}

TEST(FileManager, WritesWhatOnlyTheUserCanReadAndThrowsOnFailure) {
    const fs::path file = FileManager::documentsDirectory() / "file";
    const Data bytes{std::byte{0}, std::byte{0xFF}};
    EXPECT_THROW(FileManager::read(file), NSError);
    EXPECT_THROW(FileManager::writeAtomically(file, bytes), NSError);

    FileManager::createDirectory(file.parent_path());
    FileManager::writeAtomically(file, bytes);
    EXPECT_EQ(FileManager::read(file), bytes);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file.parent_path().parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_THROW(FileManager::createDirectory(file / "below"), NSError);

    FileManager::writeAtomically(file, {});
    EXPECT_EQ(FileManager::read(file), Data());
}

TEST(FileManager, AWriteReusesAndRemovesTheTemporaryFileThatAKilledWriterLeft) {
    const fs::path file = emptyFolder() / "file";
    const Data big(1 << 20, std::byte{'x'});
    const pid_t writer = fork();
    if (writer == 0) {
        while (true) {
            FileManager::writeAtomically(file, big);
        }
    }
    ASSERT_TRUE(support::waitUntil([&] { return fs::exists(file); }));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_THAT(namesIn(file.parent_path()), testing::IsSubsetOf({"file", "file.partial"}));
    EXPECT_EQ(FileManager::read(file), big);

    FileManager::writeAtomically(file, dataFromText("next"));
    EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"file"});
    EXPECT_EQ(textFromData(FileManager::read(file)), "next");
}

TEST(FileManager, TheFirstWriteRemovesTheTemporaryFilesOfEarlierReleasesAndNothingElse) {
    const fs::path folder = emptyFolder();
    const auto place = [&](const char* name, fs::perms permissions) {
        FileManager::writeAtomically(folder / name, dataFromText("left"));
        fs::permissions(folder / name, permissions);
    };
    const auto privateFile = fs::perms::owner_read | fs::perms::owner_write;
    place("file.Ab12Cd", privateFile);
    place("file.backup", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    place("file.old", privateFile);
    place("other.Zz99zz", privateFile);
    FileManager::writeAtomically(folder / "file", dataFromText("new"));
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"file", "file.backup", "file.old", "other.Zz99zz"}));
}

TEST(FileManager, WritersOfOneFileTakeTurnsOnItsOneTemporaryFile) {
    const fs::path file = emptyFolder() / "file";
    const std::string first(100'000, 'a');
    const std::string second(200'000, 'b');
    const auto writeOften = [&](const std::string& contents) {
        for (int round = 0; round < 50; ++round) {
            FileManager::writeAtomically(file, dataFromText(contents));
            const auto found = textFromData(FileManager::read(file));
            EXPECT_TRUE(found == first || found == second);
            EXPECT_LE(namesIn(file.parent_path()).size(), 2);
        }
    };
    std::thread other(writeOften, second);
    writeOften(first);
    other.join();
    EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"file"});
}

TEST(NSUserDefaults, SavesWhatWasSetAndNothingElse) {
    NSUserDefaults defaults("suite");
    defaults.registerDefaults({{"flag", true}, {"count", 1}});
    defaults.set(2, "count");
    defaults.set(false, "flag");
    EXPECT_FALSE(NSUserDefaults("suite").boolForKey("flag"));
    defaults.set(nullptr, "flag");
    defaults.set(Array{1, nullptr}, "unwritable");
    EXPECT_EQ(defaults.dictionaryRepresentation(), (Dictionary{{"flag", true}, {"count", 2}}));

    const Dictionary saved{{"count", 2}};
    EXPECT_TRUE(support::waitUntil([&] { return dictionaryWithContentsOfFile(fileOfSuite("suite")) == saved; }));
    EXPECT_TRUE(defaults.synchronize());
    fs::copy_file(fileOfSuite("suite"), fileOfSuite("restarted"));
    EXPECT_EQ(NSUserDefaults("restarted").dictionaryRepresentation(), saved);
}

TEST(NSUserDefaults, ADamagedFileReadsAsEmptyAndAFailedWriteLeavesTheOldOne) {
    FileManager::createDirectory(FileManager::preferencesDirectory());
    FileManager::writeAtomically(fileOfSuite("suite"), dataFromText("<plist><dict><key>a"));
    NSUserDefaults defaults("suite");
    EXPECT_TRUE(defaults.dictionaryRepresentation().empty());
    defaults.set("old", "key");
    ASSERT_TRUE(defaults.synchronize());

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit small{.rlim_cur = 100'000, .rlim_max = original.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    defaults.set(std::string(200'000, 'x'), "key");
    const bool saved = defaults.synchronize();
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(saved);
    EXPECT_EQ(dictionaryWithContentsOfFile(fileOfSuite("suite")), (Dictionary{{"key", "old"}}));
}

TEST(NSUserDefaultsDeathTest, AChangeJustBeforeExitIsSaved) {
    const auto setAndExit = [] {
        NSUserDefaults("suite").set(true, "flag");
        std::exit(0);
    };
    EXPECT_EXIT(setAndExit(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(NSUserDefaults("suite").boolForKey("flag"));
}

} // namespace
} // namespace platform
