/*
 * Runs atomic file writes and saved user defaults against a real file system, including killed
 * writers, obstacles, failed writes and process exit. Small helpers name a suite's file, list a
 * folder and create the documents folder. Many tests rely on one naming rule: a write goes through
 * the target's name plus ".partial", for ordinary files and defaults alike. Some tests change the
 * state of the process or thread (environment, capabilities, file size limit, signal handling), so
 * the order of changing, acting and restoring matters.
 */
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/NSUserDefaults.hpp"
#include "platform/Foundation/PropertyList.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tests/support/Waiting.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <set>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Repeats the place where the defaults keep a suite, so that tests can plant, block or read its
// file without going through NSUserDefaults.
fs::path fileOfSuite(const std::string& name) {
    return FileManager::preferencesDirectory() / (name + ".plist");
}

// A set makes comparisons independent of the order in which directory_iterator yields entries,
// which is unspecified.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

// Nothing is removed here: the folder is empty only if nothing was in it before the call.
fs::path emptyFolder() {
    const fs::path folder = FileManager::documentsDirectory();
    FileManager::createDirectory(folder);
    return folder;
}

TEST(FileManager, TheHostsFoldersStayInsideTheCurrentBaseFolders) {
    setenv("XDG_CACHE_HOME", "/base", 1);
    // Normalizing first exposes an escape: "/base/../x" would become "/x", whose parent is "/" and
    // not "/base".
    EXPECT_EQ(FileManager::cachesDirectory().lexically_normal().parent_path(), "/base");
    // The XDG rules ignore a relative base folder, so the answer falls back to ".cache" below
    // HOME. Seeing the change also requires that the folder is worked out on each call.
    setenv("XDG_CACHE_HOME", "relative", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(FileManager::cachesDirectory().lexically_normal().parent_path(), "/home/someone/.cache");
}

TEST(FileManager, WritesWhatOnlyTheUserCanReadAndThrowsOnFailure) {
    const fs::path file = FileManager::documentsDirectory() / "file";
    // A zero byte would end a C string and 0xFF never occurs in UTF-8, so handling the data as
    // text would show.
    const Data bytes{std::byte{0}, std::byte{0xFF}};
    EXPECT_THROW(FileManager::read(file), NSError);
    // The folder does not exist yet: a write reports that and does not create it.
    EXPECT_THROW(FileManager::writeAtomically(file, bytes), NSError);

    FileManager::createDirectory(file.parent_path());
    FileManager::writeAtomically(file, bytes);
    EXPECT_EQ(FileManager::read(file), bytes);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // This is the folder above the documents folder, so the owner-only mode must hold further up
    // than the last folder of the path.
    EXPECT_EQ(fs::status(file.parent_path().parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_THROW(FileManager::createDirectory(file / "below"), NSError);

    FileManager::writeAtomically(file, {});
    EXPECT_EQ(FileManager::read(file), Data());
}

TEST(FileManager, AWriteReusesAndRemovesTheTemporaryFileThatAKilledWriterLeft) {
    const fs::path file = emptyFolder() / "file";
    // One MiB makes each write long enough that the kill may well land in the middle of one.
    const Data big(1 << 20, std::byte{'x'});
    const pid_t writer = fork();
    // The child never leaves this loop, so it cannot run on into the rest of the tests; only the
    // signal ends it.
    if (writer == 0) {
        while (true) {
            FileManager::writeAtomically(file, big);
        }
    }
    ASSERT_TRUE(support::waitUntil([&] { return fs::exists(file); }));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // The kill may land during a write or between two, so the temporary file may or may not be
    // left. Waiting for the child first means that nothing changes the folder any more.
    EXPECT_THAT(namesIn(file.parent_path()), testing::IsSubsetOf({"file", "file.partial"}));
    EXPECT_EQ(FileManager::read(file), big);

    // Four bytes replace up to a MiB of leftovers, so a temporary file reused without being cut
    // short would show its old tail.
    FileManager::writeAtomically(file, dataFromText("next"));
    EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"file"});
    EXPECT_EQ(textFromData(FileManager::read(file)), "next");
}

TEST(FileManager, AWriteLeavesTheHostsFilesBesideTheFileAlone) {
    const fs::path folder = emptyFolder();
    // Each file holds its own name, which reveals a file that was removed or overwritten by the
    // write of another. A cleanup that matched everything starting with "file." would hit all six.
    for (const char* name : {"file.backup", "file.config", "file.before", "file.copied", "file.Ab12Cd", "file.old"}) {
        FileManager::writeAtomically(folder / name, dataFromText(name));
    }
    FileManager::writeAtomically(folder / "file", dataFromText("new"));
    FileManager::writeAtomically(folder / "file", dataFromText("newer"));
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        EXPECT_EQ(textFromData(FileManager::read(entry.path())), name == "file" ? "newer" : name);
    }
    EXPECT_EQ(namesIn(folder).size(), 7);
}

/// As root, a write goes through a file's permissions. While this lives, the calling thread writes as others do.
class WithoutOverridingPermissions {
public:
    // Only the effective bit is cleared. The permitted set stays as it was, which is what allows
    // the destructor to raise the bit again. CAP_DAC_OVERRIDE is number 1, so it lies in the first
    // 32-bit word as 1U << 1.
    WithoutOverridingPermissions() {
        syscall(SYS_capget, &header_, saved_.data());
        auto lowered = saved_;
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, lowered.data());
    }
    // The destructor of a copy would give the capability back while the original still lives.
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;
    ~WithoutOverridingPermissions() { syscall(SYS_capset, &header_, saved_.data()); }

private:
    // Version 3 of the interface spreads the capabilities over two 32-bit words, hence the array
    // below. A pid of 0 means the calling thread.
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
};

TEST(FileManager, AWriteReplacesWhatElseStandsAtTheTemporaryNameAndWritesIntoNothingElse) {
    struct Obstacle {
        const char* name;
        /// In a folder with "file" and "other", at "file.partial".
        std::function<void(const fs::path& folder, const fs::path& temporary)> place;
    };
    // Holds the FIFO's reading end open during the write. With a reader present, opening the FIFO
    // for writing succeeds, and the contents could vanish into the pipe instead of reaching a
    // file.
    std::optional<int> reader;
    const Obstacle obstacles[] = {
        {"a hard link to another file",
         [](const fs::path& folder, const fs::path& temporary) { fs::create_hard_link(folder / "other", temporary); }},
        {"a hard link to the file",
         [](const fs::path& folder, const fs::path& temporary) { fs::create_hard_link(folder / "file", temporary); }},
        {"a FIFO", [](const fs::path&, const fs::path& temporary) { mkfifo(temporary.c_str(), 0600); }},
        {"a FIFO with a reader",
         [&](const fs::path&, const fs::path& temporary) {
             mkfifo(temporary.c_str(), 0600);
             // With O_NONBLOCK, opening for reading returns at once; without it, the call would
             // wait for a writer.
             reader = open(temporary.c_str(), O_RDONLY | O_NONBLOCK);
         }},
        {"a dangling link",
         [](const fs::path&, const fs::path& temporary) { fs::create_symlink("missing", temporary); }},
        {"a link to a file",
         [](const fs::path&, const fs::path& temporary) { fs::create_symlink("other", temporary); }},
        {"a folder", [](const fs::path&, const fs::path& temporary) { fs::create_directory(temporary); }},
        {"a read-only file",
         [](const fs::path&, const fs::path& temporary) {
             FileManager::writeAtomically(temporary, dataFromText("stale"));
             fs::permissions(temporary, fs::perms::owner_read);
         }},
    };
    // Group read sets this apart from the 0600 that a write gives its own file, so a mode changed
    // through a link to "other" would be noticed.
    const auto hostsFile = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const Obstacle& obstacle : obstacles) {
        const support::TemporaryFolder folder;
        const fs::path file = folder.write("file", "old");
        fs::permissions(folder.write("other", "the host's"), hostsFile);
        // Appending with += adds no separator, giving "file.partial" where / would give
        // "file/.partial". It changes its left side, hence the copy of the path.
        obstacle.place(folder.path(), fs::path(file) += ".partial");
        {
            // Lives only for the write, so the checks below and the removal of the folder run with
            // the saved capabilities again.
            const WithoutOverridingPermissions asAUser;
            EXPECT_NO_THROW(FileManager::writeAtomically(file, dataFromText("new"))) << obstacle.name;
        }
        EXPECT_EQ(support::contentsOf(file), "new") << obstacle.name;
        EXPECT_EQ(support::contentsOf(folder.path() / "other"), "the host's") << obstacle.name;
        EXPECT_EQ(fs::status(folder.path() / "other").permissions(), hostsFile) << obstacle.name;
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"file", "other"})) << obstacle.name;
        if (reader) {
            // The exchange empties the optional, so a later round does not close the same
            // descriptor number again.
            close(*std::exchange(reader, std::nullopt));
        }
    }
}

TEST(FileManager, AWriteGoesOnOnceWhatBlockedItIsGone) {
    const fs::path file = emptyFolder() / "file";
    const fs::path blocking = fs::path(file) += ".partial";
    // Creates "file.partial" as a folder with something in it. An empty folder there is replaced,
    // as the test above shows, but this one must make the write fail and keep its contents.
    fs::create_directories(blocking / "the host's");
    EXPECT_THROW(FileManager::writeAtomically(file, dataFromText("new")), NSError);
    EXPECT_TRUE(fs::exists(blocking / "the host's"));

    fs::remove_all(blocking);
    FileManager::writeAtomically(file, dataFromText("new"));
    EXPECT_EQ(textFromData(FileManager::read(file)), "new");
}

TEST(FileManager, WritersOfOneFileTakeTurnsOnItsOneTemporaryFile) {
    const fs::path file = emptyFolder() / "file";
    // Different letters and lengths make a mixture recognizable: a file of 'b' cut at 100,000, or
    // one holding both letters, equals neither string.
    const std::string first(100'000, 'a');
    const std::string second(200'000, 'b');
    const auto writeOften = [&](const std::string& contents) {
        for (int round = 0; round < 50; ++round) {
            FileManager::writeAtomically(file, dataFromText(contents));
            const auto found = textFromData(FileManager::read(file));
            EXPECT_TRUE(found == first || found == second);
            // At most the file and its one temporary file may be there, whichever thread is
            // writing.
            EXPECT_LE(namesIn(file.parent_path()).size(), 2);
        }
    };
    std::thread other(writeOften, second);
    writeOften(first);
    // The lambda refers to locals of this test, so the thread must end before they do.
    other.join();
    EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"file"});
}

TEST(NSUserDefaults, SavesWhatWasSetAndNothingElse) {
    NSUserDefaults defaults("suite");
    defaults.registerDefaults({{"flag", true}, {"count", 1}});
    defaults.set(2, "count");
    defaults.set(false, "flag");
    // A second object for the suite must see the change before anyone calls synchronize.
    EXPECT_FALSE(NSUserDefaults("suite").boolForKey("flag"));
    // Setting null removes the value, so the registered true shows through again. The array below
    // contains a null, which a property list cannot express, and so must not be taken up.
    defaults.set(nullptr, "flag");
    defaults.set(Array{1, nullptr}, "unwritable");
    EXPECT_EQ(defaults.dictionaryRepresentation(), (Dictionary{{"flag", true}, {"count", 2}}));

    const Dictionary saved{{"count", 2}};
    // The file appears without a call to synchronize and holds only what was set: "count" as 2,
    // but not "flag", whose true is merely registered.
    EXPECT_TRUE(support::waitUntil([&] { return dictionaryWithContentsOfFile(fileOfSuite("suite")) == saved; }));
    EXPECT_TRUE(defaults.synchronize());
    // Under another suite's name the contents can come only from the file, not from what this
    // process remembers of "suite".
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
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
    // again. The 200,000 characters set below exceed the 100,000 bytes allowed.
    setrlimit(RLIMIT_FSIZE, &small);
    defaults.set(std::string(200'000, 'x'), "key");
    const bool saved = defaults.synchronize();
    // The limit is restored before anything is checked, so it does not affect the test's own
    // output.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(saved);
    EXPECT_EQ(dictionaryWithContentsOfFile(fileOfSuite("suite")), (Dictionary{{"key", "old"}}));
}

TEST(NSUserDefaults, SaysALastingFailureOnceAndSavesAgainWhenItEnds) {
    const fs::path blocking = fs::path(fileOfSuite("suite")) += ".partial";
    // A folder with contents at the temporary name makes each save below fail in the same way.
    fs::create_directories(blocking / "the host's");
    NSUserDefaults defaults("suite");
    testing::internal::CaptureStderr();
    for (int value = 1; value <= 3; ++value) {
        defaults.set(value, "count");
        EXPECT_FALSE(defaults.synchronize());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::HasSubstr("Unable to save the user defaults: " + blocking.string()));
    // The first and last occurrence coincide, so three failures gave one message. The check above
    // rules out that both searches found nothing.
    EXPECT_EQ(said.find("Unable to save"), said.rfind("Unable to save")) << said;

    fs::remove_all(blocking);
    // Nothing is set again: the failed saves must have left the change pending, and its latest
    // value, 3, is what gets written.
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(dictionaryWithContentsOfFile(fileOfSuite("suite")), (Dictionary{{"count", 3}}));
}

TEST(NSUserDefaultsDeathTest, AChangeJustBeforeExitIsSaved) {
    const auto setAndExit = [] {
        NSUserDefaults("suite").set(true, "flag");
        std::exit(0);
    };
    // The exit happens in a child process, so the flag can reach the check below only through the
    // file.
    EXPECT_EXIT(setAndExit(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(NSUserDefaults("suite").boolForKey("flag"));
}

} // namespace
} // namespace platform
