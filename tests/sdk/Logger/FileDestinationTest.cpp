#include "sdk/internal/Utilities/Logger/Destinations/FileDestination.hpp"

#include "sdk/internal/Utilities/Logger/Extensions/URLExtendedAttributes.hpp"
#include "tests/sdk/Logger/AttributeFaults.hpp"
#include "tests/sdk/Logger/LoggerFixtures.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <sys/xattr.h>
#include <unistd.h>

#include <ctime>
#include <future>

namespace vosket {
namespace {

using namespace testing;
using Path = std::filesystem::path;
using Perms = std::filesystem::perms;

const auto appDetails = StartsWith("Name: ");
const auto loggerDetails = StartsWith("VLogger Version: ");

std::string opening(const std::string& activity, const Path& path) {
    return "VLogger " + activity + " log to: " + URL::fileURL(path).absoluteString();
}

/// The file's lines without what stands before the messages.
Lines messagesIn(const Path& path) {
    Lines lines = linesOf(support::contentsOf(path));
    for (std::string& line : lines) {
        if (const std::size_t start = line.find("> "); start != std::string::npos) {
            line.erase(0, start + 2);
        }
    }
    return lines;
}

class FileDestination : public Test {
protected:
    void TearDown() override { AttributeFaults::unsupported = false; }

    std::shared_ptr<VLogger::FileDestination> add(VLogger::FileDestination::Options options) {
        options.identifier = "file" + std::to_string(logger->destinations().size());
        auto destination = make<VLogger::FileDestination>(std::move(options));
        logger->add(destination);
        return destination;
    }

    support::TemporaryFolder folder;
    const Path path = folder.path() / "current log.txt";
    const Path archive = folder.path() / "archive.txt";
    std::shared_ptr<VLogger> logger = makeActiveLogger();
    std::shared_ptr<MemoryDestination> console = addMemory(*logger);
};

TEST_F(FileDestination, ReplacesTheFileAtEachOpeningAndWritesTheAppDetailsOnce) {
    folder.write(path, "old\n");
    const auto file = add({.writeToFile = path});
    logger->info("héllo");
    EXPECT_THAT(messagesIn(path), ElementsAre(appDetails, loggerDetails, opening("writing", path), "héllo"));
    EXPECT_THAT(console->take(), ElementsAre("> " + opening("writing", path), "> héllo"));

    file->setOwner(logger);
    EXPECT_THAT(messagesIn(path), ElementsAre(opening("writing", path)));

    file->setWriteToFileURL(URL::fileURL(archive));
    logger->remove(file);
    file->write("closed");
    EXPECT_THAT(messagesIn(archive), ElementsAre(opening("writing", archive)));
}

TEST_F(FileDestination, AppendsBehindAMarkerOnlyToAFileThatExists) {
    const auto file = make<VLogger::FileDestination>(VLogger::FileDestination::Options{
        .owner = logger, .writeToFile = URL::fileURL(path), .identifier = "unlisted", .shouldAppend = true});
    file->setOwner(logger);
    file->setAppendMarker(std::nullopt);
    file->setOwner(logger);
    EXPECT_THAT(messagesIn(path), ElementsAre(appDetails, loggerDetails, opening("writing", path), "-- ** ** ** --",
                                              opening("appending", path), opening("appending", path)));
}

TEST_F(FileDestination, ANewFileIsPrivateUnlessItsAttributesSayOtherwise) {
    add({.writeToFile = path});
    add({.writeToFile = archive, .attributes = FileAttributes{Perms(0644)}});
    EXPECT_EQ(std::filesystem::status(path).permissions(), Perms(0600));
    EXPECT_EQ(std::filesystem::status(archive).permissions(), Perms(0644));
}

TEST_F(FileDestination, LoggingGoesOnWithoutAFileOrAFolderOrRoomOnTheDisk) {
    EXPECT_FALSE(add({.writeToFile = URL::fromString("https://example.com/log").value()})->rotateFile(archive));
    add({.writeToFile = folder.path() / "missing" / "log.txt", .shouldAppend = true});
    internal::CaptureStdout();
    add({.writeToFile = "/dev/full"});
    logger->info("line");

    EXPECT_THAT(
        linesOf(internal::GetCapturedStdout()),
        AllOf(SizeIs(4), Each("NSException occurred: NSFileHandleOperationException: No space left on device")));
    EXPECT_THAT(console->take(),
                ElementsAre("> Attempt to internal log file for writing failed: No such file or directory",
                            "> " + opening("writing", "/dev/full"), "> line"));
}

TEST_F(FileDestination, FlushingAndClosingComeAfterTheQueuedLines) {
    constexpr std::size_t count = 500;
    const auto file = add({.writeToFile = path});
    file->setLogQueue(DispatchQueue("file"));
    const auto logMany = [&] {
        for (std::size_t line = 0; line < count; ++line) {
            logger->info("line");
        }
    };

    logMany();
    std::promise<Lines> flushed;
    file->flush([&] { flushed.set_value(messagesIn(path)); });
    EXPECT_THAT(flushed.get_future().get(), Contains("line").Times(count));

    logMany();
    logger->remove(file);
    EXPECT_THAT(messagesIn(path), Contains("line").Times(2 * count));
}

TEST_F(FileDestination, RotationArchivesTheFileAndStartsANewOne) {
    const auto file = add({.writeToFile = path});
    if (removexattr(path.c_str(), "user.probe") != 0 && errno == ENOTSUP) {
        GTEST_SKIP() << "The temporary folder's file system has no extended attributes";
    }
    logger->info("before");
    console->take();
    MockFunction<void(bool)> closure;
    EXPECT_CALL(closure, Call(true));

    const std::time_t start = std::time(nullptr);
    EXPECT_TRUE(file->rotateFile(archive, closure.AsStdFunction()));
    logger->info("after");

    EXPECT_EQ(messagesIn(archive).back(), "before");
    EXPECT_THAT(messagesIn(path), ElementsAre(appDetails, loggerDetails, opening("writing", path), "after"));
    EXPECT_THAT(console->take(), ElementsAre("> Rotated file " + path.string() + " to " + archive.string(),
                                             "> " + opening("writing", path), "> after"));
    const auto attribute = [&](const std::string& suffix) {
        return textFromData(V_extendedAttribute(URL::fileURL(archive), "com.vosket.sdk.logger" + suffix).value());
    };
    EXPECT_EQ(attribute(".archived.by"), file->identifier());
    EXPECT_THAT(std::stod(attribute(".archived.at").value()), AllOf(Ge(start), Le(std::time(nullptr) + 2)));
}

TEST_F(FileDestination, RotationRefusesSilentlyWhenTheArchiveExistsOrIsNoFile) {
    const auto file = add({.writeToFile = path});
    folder.write(archive, "precious");
    console->take();
    MockFunction<void(bool)> closure;
    EXPECT_CALL(closure, Call(false)).Times(2);

    EXPECT_FALSE(file->rotateFile(archive, closure.AsStdFunction()));
    EXPECT_FALSE(file->rotateFile(URL::fromString("https://example.com/log").value(), closure.AsStdFunction()));
    logger->info("line");

    EXPECT_EQ(support::contentsOf(archive), "precious");
    EXPECT_THAT(console->take(), ElementsAre("> line"));
    EXPECT_EQ(messagesIn(path).back(), "line");
}

TEST_F(FileDestination, AFailedMoveKeepsTheLog) {
    const auto file = add({.writeToFile = path});
    const Path nowhere = folder.path() / "missing" / "archive.txt";
    logger->info("before");

    EXPECT_FALSE(file->rotateFile(nowhere));
    EXPECT_EQ(console->take().back(),
              "> Unable to rotate file " + path.string() + " to " + nowhere.string() + ": No such file or directory");
    logger->info("after");
    EXPECT_THAT(messagesIn(path),
                ElementsAre(appDetails, loggerDetails, opening("writing", path), "before", "-- ** ** ** --", appDetails,
                            loggerDetails, opening("appending", path), "after"));
}

TEST_F(FileDestination, TheArchiveMayLieOnAnotherFileSystem) {
    const Path elsewhere = "/dev/shm" / folder.path().filename();
    if (access(elsewhere.parent_path().c_str(), W_OK) != 0) {
        GTEST_SKIP() << "There is no second file system to write to";
    }
    const auto file = add({.writeToFile = path, .shouldAppend = true});
    logger->info("before");

    EXPECT_TRUE(file->rotateFile(elsewhere));
    EXPECT_THAT(messagesIn(elsewhere), Contains("before"));
    EXPECT_THAT(messagesIn(path), Not(Contains("before")));
    std::filesystem::remove(elsewhere);
}

TEST_F(FileDestination, RotationSucceedsWithoutExtendedAttributes) {
    AttributeFaults::unsupported = true;
    EXPECT_TRUE(add({.writeToFile = path})->rotateFile(archive));
    EXPECT_THAT(console->take(), Contains("> Unable to set extended file attributes on file " + archive.string() +
                                          ": Operation not supported"));
}

TEST_F(FileDestination, RotationUnderConcurrentLoggingLosesAndTearsNoLine) {
    constexpr int writers = 3;
    constexpr int rotations = 20;
    // Each destination's rotation logs to the other, which is rotating too. One has a queue and one has none.
    const std::array names{std::string("direct"), std::string("queued")};
    const std::array files{add({.writeToFile = folder.path() / names[0]}),
                           add({.writeToFile = folder.path() / names[1]})};
    files[1]->setLogQueue(DispatchQueue("file"));
    const auto pathOf = [&](int file, int rotation) {
        return folder.path() / (rotation < rotations ? names[file] + std::to_string(rotation) : names[file]);
    };

    std::atomic<int> rotating = 2;
    std::array<int, writers> logged{};
    onThreads(writers + 2, [&](int thread) {
        if (thread < writers) {
            while (rotating > 0 && logged[thread] < 5'000) {
                logger->info('#' + std::to_string(thread) + ' ' + std::to_string(logged[thread]++));
            }
            return;
        }
        for (int rotation = 0; rotation < rotations; ++rotation) {
            EXPECT_TRUE(files[thread - writers]->rotateFile(pathOf(thread - writers, rotation)));
        }
        --rotating;
    });
    waitForQueue(*files[1]);

    for (const int file : {0, 1}) {
        std::array<int, writers> found{};
        for (int rotation = 0; rotation <= rotations; ++rotation) {
            const Lines messages = messagesIn(pathOf(file, rotation));
            ASSERT_GE(messages.size(), 3);
            EXPECT_THAT(std::span(messages).first(3),
                        ElementsAre(appDetails, loggerDetails, opening("writing", folder.path() / names[file])));
            for (const std::string& message : messages) {
                if (message.starts_with('#')) {
                    ASSERT_EQ(message.substr(3), std::to_string(found.at(message[1] - '0')++));
                }
            }
        }
        EXPECT_EQ(found, logged) << names[file];
    }
}

} // namespace
} // namespace vosket
