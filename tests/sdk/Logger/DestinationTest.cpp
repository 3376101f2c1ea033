#include "sdk/internal/Utilities/Logger/Destinations/AppleSystemLogDestination.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/ConsoleDestination.hpp"
#include "sdk/internal/Utilities/Logger/Destinations/OSLogDestination.hpp"
#include "sdk/internal/Utilities/Logger/Filters/TagFilter.hpp"
#include "sdk/internal/Utilities/Logger/LogFormatters/Base64LogFormatter.hpp"
#include "sdk/internal/Utilities/Logger/LogFormatters/PrePostFixLogFormatter.hpp"
#include "tests/sdk/Logger/LoggerFixtures.hpp"

#include <pthread.h>
#include <syslog.h>

#include <ctime>
#include <latch>

namespace vosket {
namespace {

using namespace testing;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

VLogger::LogDetails sampleRecord(Level level = Level::debug) {
    std::tm time{.tm_sec = 30, .tm_min = 20, .tm_hour = 10, .tm_mday = 1, .tm_mon = 4, .tm_year = 124, .tm_isdst = -1};
    const Date date = Date::clock::from_time_t(std::mktime(&time)) + std::chrono::milliseconds(123);
    return {level, date, "ready", "layout", "/src/ui/Panel.cpp", 42};
}

std::shared_ptr<VLoggerLogFormatter> brackets() {
    auto formatter = make<VLogger::PrePostFixLogFormatter>();
    formatter->apply("(", ")");
    return formatter;
}

struct MockFilter : VLoggerFilter {
    MOCK_METHOD(bool, shouldExclude, (VLogger::LogDetails&, std::string&), (override));
    std::string debugDescription() const override { return "mock"; }
};

TEST(Destination, LaysOutThePiecesThatAreSwitchedOn) {
    const struct {
        DestinationSettings settings;
        std::string line;
        std::string internalLine;
    } cases[] = {
        {{},
         "2024-05-01 10:20:30.123 [Debug] [Panel.cpp:42] layout > ready",
         "2024-05-01 10:20:30.123 [Debug] > ready"},
        {bareLines(), "> ready", "> ready"},
        {{.showFileName = false, .showLevel = false, .showDate = false}, "[42] layout > ready", "> ready"},
        {{.showLineNumber = false, .showLevel = false, .showDate = false}, "[Panel.cpp] layout > ready", "> ready"},
        {{.identifier = "own", .showLogIdentifier = true, .showThreadName = true, .showDate = false},
         "[Debug] [logger] [main] [Panel.cpp:42] layout > ready",
         "[Debug] [logger] > ready"},
    };
    for (const auto& [settings, line, internalLine] : cases) {
        const auto logger = makeActiveLogger({.identifier = "logger"});
        const auto memory = addMemory(*logger, settings);
        memory->process(sampleRecord());
        memory->processInternal(sampleRecord());
        EXPECT_THAT(memory->take(), ElementsAre(line, internalLine));
    }
}

TEST(Destination, FallsBackOnItsOwnersLevelNamesAndDateFormat) {
    const auto logger = makeActiveLogger({.levelDescriptions = {{Level::error, "owner's"}, {Level::info, "I"}},
                                          .dateFormatter = std::make_shared<DateFormatter>("HH:mm")});
    const auto memory = addMemory(*logger);
    memory->setShowDate(true);
    memory->setShowLevel(true);
    memory->setLevelDescriptions({{Level::error, "E"}});

    memory->process(sampleRecord(Level::error));
    memory->process(sampleRecord(Level::info));
    logger->setDateFormatter(nullptr);
    memory->processInternal(sampleRecord(Level::error));
    EXPECT_THAT(memory->take(),
                ElementsAre("10:20 [E] > ready", "10:20 [I] > ready", "2024-05-01 10:20:30.123 [Error] > ready"));
}

TEST(Destination, NamesAThreadByItsNameOrItsQueueOrItsAddress) {
    const auto logger = makeActiveLogger();
    const auto memory = addMemory(*logger);
    memory->setShowThreadName(true);
    const DispatchQueue queue("a.queue");
    queue.async([&] { logger->info("pool"); });
    queue.sync([] {});
    onThreads(1, [&](int) {
        logger->info("unnamed");
        pthread_setname_np(pthread_self(), "worker");
        queue.sync([&] { logger->info("named"); });
    });
    EXPECT_THAT(memory->take(),
                ElementsAre("[a.queue] > pool", MatchesRegex("\\[0x[0-9a-f]+\\] > unnamed"), "[worker] > named"));
}

TEST(Destination, ItsOwnListsEvenEmptyOnesReplaceTheOwners) {
    const auto logger =
        makeActiveLogger({.formatters = VLogger::Formatters{brackets()}, .filters = VLogger::TagFilter::excludeAll()});
    const auto memory = addMemory(*logger);
    logger->info("dropped", Tag::events());
    logger->info("untagged");
    memory->setFilters(VLogger::Filters());
    memory->setFormatters(VLogger::Formatters());
    logger->info("kept", Tag::events());
    EXPECT_THAT(memory->take(), ElementsAre("(> untagged)", "> kept"));
}

TEST(Destination, AsksFiltersUntilOneExcludesAndThenFormatsInOrder) {
    const auto first = std::make_shared<MockFilter>();
    const auto second = std::make_shared<MockFilter>();
    EXPECT_CALL(*first, shouldExclude).WillOnce(Return(true)).WillOnce(DoAll(SetArgReferee<1>("é"), Return(false)));
    EXPECT_CALL(*second, shouldExclude).WillOnce(Return(false));
    const auto logger =
        makeActiveLogger({.formatters = VLogger::Formatters{brackets(), make<VLogger::Base64LogFormatter>()},
                          .filters = VLogger::Filters{first, second}});
    const auto memory = addMemory(*logger);
    logger->info("excluded");
    logger->info("rewritten");
    EXPECT_THAT(memory->take(), ElementsAre("KMOpKQ=="));
}

TEST(Destination, AQueuedLineMeetsTheFiltersOfItsTurnAndOutlivesItsLogger) {
    auto logger = makeActiveLogger();
    const auto memory = addMemory(*logger);
    std::latch gate(1);
    memory->setLogQueue(VLogger::logQueue());
    VLogger::logQueue().async([&] { gate.wait(); });

    logger->info("tagged", Tag::events());
    logger->info("one");
    logger->info("two");
    EXPECT_THAT(memory->take(), IsEmpty());
    logger->setFilters(VLogger::TagFilter::excludeAll());
    logger.reset();
    gate.count_down();
    waitForQueue(*memory);
    EXPECT_THAT(memory->take(), ElementsAre("> one", "> two"));
}

TEST(DestinationDeathTest, TheBasesMustBeOverridden) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(make<VLogger::BaseDestination>(bareLines())->output({}, "line"), "Must override this");
    EXPECT_DEATH(make<VLogger::QueuedDestination>(bareLines())->output({}, "line"), "Must override this");
}

TEST(ConsoleDestination, LinesOfDifferentDestinationsNeverMix) {
    const auto logger = makeActiveLogger();
    const std::array consoles{VLogger::ConsoleDestination::generate("a"), VLogger::ConsoleDestination::generate("b")};
    for (const auto& console : consoles) {
        logger->add(console);
    }
    const std::string text(10'000, 'x');

    CaptureStdout();
    onThreads(2, [&](int) {
        for (int round = 0; round < 50; ++round) {
            logger->info(text);
        }
    });
    for (const auto& console : consoles) {
        waitForQueue(*console);
    }
    const Lines lines = linesOf(GetCapturedStdout());

    ASSERT_EQ(lines.size(), 200);
    EXPECT_TRUE(std::ranges::all_of(lines, [&](const auto& line) { return line.substr(line.find('>') + 2) == text; }));
}

TEST(PlatformLogDestination, WritesToStandardErrorWithoutADateOfItsOwn) {
    const auto logger = makeActiveLogger();
    const auto destination = VLogger::AppleSystemLogDestination::generate("platform");
    logger->add(destination);
    destination->setShowDate(true);
    EXPECT_EQ(destination->logQueue().value().label(), "platform");

    CaptureStderr();
    logger->info("100%d %s");
    waitForQueue(*destination);
    EXPECT_THAT(GetCapturedStderr(), MatchesRegex("[^]]*\\] \\[Info\\] [^>]*> 100%d %s\n"));
}

/// The C library copies each message that passes its mask of priorities to standard error.
class SystemLogDestination : public Test {
protected:
    SystemLogDestination() {
        openlog("test", LOG_PERROR, LOG_USER);
        logger->add(destination);
    }
    ~SystemLogDestination() override { closelog(); }

    std::shared_ptr<VLogger> logger = makeActiveLogger();
    std::shared_ptr<VLogger::OSLogDestination> destination =
        make<VLogger::OSLogDestination>(bareLines("", Level::verbose));
};

TEST_F(SystemLogDestination, TheLevelChoosesThePriority) {
    const std::pair<Level, int> cases[] = {
        {Level::verbose, LOG_DEBUG}, {Level::debug, LOG_DEBUG}, {Level::info, LOG_INFO},  {Level::notice, LOG_ERR},
        {Level::warning, LOG_INFO},  {Level::error, LOG_ERR},   {Level::severe, LOG_ERR}, {Level::alert, LOG_ERR},
        {Level::emergency, LOG_ERR}, {Level::none, LOG_NOTICE},
    };
    for (const auto& [level, priority] : cases) {
        const int formerMask = setlogmask(LOG_MASK(priority));
        CaptureStderr();
        logger->logln(level, "%s");
        EXPECT_EQ(GetCapturedStderr(), "test: > %s\n") << static_cast<int>(level);
        setlogmask(formerMask);
    }
}

TEST_F(SystemLogDestination, FiltersFormatsAndWritesToItsHandleWithoutItsQueue) {
    destination->setLogQueue(DispatchQueue::main());
    destination->setLog({"shop", "sdk"});
    destination->setFilters(VLogger::TagFilter::excludeAll());
    destination->setFormatters(VLogger::Formatters{brackets()});
    CaptureStderr();
    logger->debug("dropped", Tag::events());
    logger->debug("kept");
    EXPECT_EQ(GetCapturedStderr(), "test: [shop:sdk] (> kept)\n");
}

} // namespace
} // namespace vosket
